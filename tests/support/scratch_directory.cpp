/*
 * Gives tests a temporary directory of their own and small helpers to read, write and run commands
 * there. The byte versions go through the text ones, which open files in binary mode so that
 * nothing is converted.
 */
#include "support/scratch_directory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

Scratch_directory::Scratch_directory() : path_(fs::canonical(fs::temp_directory_path()) / "quoril-XXXXXX")
{
    // mkdtemp fills in the six X in place and needs them at the very end, so the slash is added
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
    path_ += '/';
}

Scratch_directory::~Scratch_directory()
{
    std::error_code ignored;
    // With an error code given, a failed removal does not throw out of the destructor.
    fs::remove_all(path_, ignored);
}

std::vector<std::string> Scratch_directory::names() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string Built_data_directory()
{
    return fs::canonical("/proc/self/exe").parent_path() / "share/quoril/";
}

std::string Read_text(const std::string& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

Bytes Read_bytes(const std::string& path)
{
    const std::string text = Read_text(path);
    return {text.begin(), text.end()};
}

void Write_text(const std::string& path, std::string_view text)
{
    if (!(std::ofstream(path, std::ios::binary) << text)) throw std::runtime_error("Cannot write " + path);
}

void Write_bytes(const std::string& path, const Bytes& bytes)
{
    Write_text(path, std::string(bytes.begin(), bytes.end()));
}

bool Run_in(const Scratch_directory& directory, const std::string& command)
{
    // The parentheses make the redirection cover the whole command, even one such as a; b.
    return std::system(("cd '" + directory.path() + "' && (" + command + ") 2>/dev/null").c_str()) == 0;
}
