/*
 * Prepares a scratch directory for a run of the program: copies in the built data, then derives
 * the settings file from the default one by replacing lines in two passes, first the banner, then
 * the caller's values, which can therefore override it.
 */
#include "support/installation.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string Key_of(const std::string& line)
{
    std::string key;
    std::istringstream(line.substr(0, line.find('='))) >> key;
    return key;
}

std::string With_values(const std::string& text, Setting_values settings)
{
    std::string result;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto setting = std::ranges::find(settings, Key_of(line), &Setting_values::value_type::first);
        if (setting != settings.end()) {
            line = setting->first + " = " + setting->second;
            // Each pair is used once, so a key given twice fills the first two lines that have it,
            // in order.
            settings.erase(setting);
        }
        result += line + '\n';
    }
    if (!settings.empty()) throw std::invalid_argument("There is no setting " + settings.front().first);
    return result;
}

}  // namespace

void Install_data(const Scratch_directory& directory, Setting_values settings)
{
    fs::create_directories(directory / "share/quoril");
    fs::copy(Built_data_directory(), directory / "share/quoril",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    // An existing settings file wins: `settings` is then ignored, unknown keys included.
    if (fs::exists(directory / "qorl.ini")) return;

    const std::string shipped =
        With_values(Read_text(Built_data_directory() + "qorldef.ini"), {{"Opening_message", "no"}});
    Write_text(directory / "qorl.ini", With_values(shipped, std::move(settings)));
}
