/*
 * Works through the arguments from left to right, matching each against a table of options and
 * taking whatever matches none as the path of a picture. An option acts as soon as it is met,
 * through the function in its row, so the later of two that set the same thing wins. A bad value,
 * a third picture or a path that cannot be resolved leads to `Refuse_argument`, which does not
 * return.
 */
#include "app/command_line.h"

#include "core/color/levels.h"
#include "core/error.h"
#include "core/io/paths.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t Max_pictures = 2;
constexpr int Modes_per_help_line = 6;

void Show_command_line_help()
{
    std::puts("Syntax: quoril [<arguments>] [<picture1>] [<picture2>]\n\n"
              "<arguments> can be:]\n"
              "\t-? -h -H -help    for this help screen\n"
              "\t-wide             to emulate a video mode with wide pixels (2x1)\n"
              "\t-tall             to emulate a video mode with tall pixels (1x2)\n"
              "\t-double           to emulate a video mode with double pixels (2x2)\n"
              "\t-wide2            to emulate a video mode with double wide pixels (4x2)\n"
              "\t-tall2            to emulate a video mode with double tall pixels (2x4)\n"
              "\t-triple           to emulate a video mode with triple pixels (3x3)\n"
              "\t-quadruple        to emulate a video mode with quadruple pixels (4x4)\n"
              "\t-rgb n            to reduce RGB precision from 256 to n levels\n"
              "\t-skin <filename>  to use an alternate file with the menu graphics\n"
              "\t-mode <videomode> to set a video mode\n"
              "Arguments can be prefixed either by / - or --\n"
              "They can also be abbreviated.\n\n"
              "Available video modes:\n");

    const int count = static_cast<int>(Video_mode.size());
    for (int mode = 0; mode < count; ++mode) {
        // The last mode ends its line too: 8 modes would break after the sixth and the eighth.
        const bool ends_line = (mode + 1) % Modes_per_help_line == 0 || mode + 1 == count;
        std::printf("%12s%s", Video_mode_label(mode).c_str(), ends_line ? "\n" : "");
    }
}

// The default argument is evaluated at the call, so the error names the check that refused and not
// this function.
[[noreturn]] void Refuse_argument(Source_place place = Source_place::here())
{
    Print_error(Error_code::Command_line, place);
    Show_command_line_help();
    End_program(Number_of(Error_code::Command_line));
}

void Show_help_and_end(const std::string& /*value*/)
{
    Show_command_line_help();
    End_program(EXIT_SUCCESS);
}

void Choose_mode(const std::string& label)
{
    const std::optional<int> mode = Find_video_mode_by_label(label);
    if (!mode) Refuse_argument();
    if (Video_mode[*mode].rating == Mode_rating::Unsupported) Report_error(Error_code::Mode_disabled);
    Current_resolution = *mode;
    Resolution_in_command_line = true;
}

// One function for each scaler, since a row of the table holds a plain function pointer and cannot
// carry the scaler along.
template <Pixel_scaler Scaler>
void Choose_scaler(const std::string& /*value*/)
{
    Pixel_ratio = Scaler;
}

void Choose_levels(const std::string& number)
{
    const long levels = std::strtol(number.c_str(), nullptr, 10);
    // Compared as `long`, before the cast could bring a huge number into the range.
    if (levels < Min_RGB_levels || levels > Max_RGB_levels) Refuse_argument();
    Choose_RGB_levels(static_cast<int>(levels));
}

void Choose_skin(const std::string& file_name)
{
    Config.Skin_file = file_name;
}

struct Option {
    std::string_view name;
    void (*apply)(const std::string& value);
    bool takes_value = false;
};

constexpr Option cmdparams[]{
    {"?", Show_help_and_end},
    {"h", Show_help_and_end},
    {"H", Show_help_and_end},
    {"help", Show_help_and_end},
    {"mode", Choose_mode, true},
    {"tall", Choose_scaler<Pixel_scaler::Tall>},
    {"wide", Choose_scaler<Pixel_scaler::Wide>},
    {"double", Choose_scaler<Pixel_scaler::Double>},
    {"triple", Choose_scaler<Pixel_scaler::Triple>},
    {"quadruple", Choose_scaler<Pixel_scaler::Quadruple>},
    {"tall2", Choose_scaler<Pixel_scaler::Tall2>},
    {"wide2", Choose_scaler<Pixel_scaler::Wide2>},
    {"rgb", Choose_levels, true},
    {"skin", Choose_skin, true},
};

/// The option of exactly that name, or else the only one whose name contains it.
const Option* Find_option(std::string_view argument)
{
    // A leading '/' also begins an absolute path. `/home/a.gif` becomes the name `home/a.gif`,
    // which no option contains, and so ends up as a picture.
    if (!argument.starts_with('/') && !argument.starts_with('-')) return nullptr;
    const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);

    const Option* partial = nullptr;
    int partial_count = 0;
    for (const Option& option : cmdparams) {
        // An exact name wins at once, or `-tall` would be ambiguous with `tall2`.
        if (option.name == name) return &option;
        if (option.name.find(name) == std::string_view::npos) continue;
        partial = &option;
        ++partial_count;
    }
    // `-quad` fits only `quadruple`. `-wi` fits both `wide` and `wide2`, so it is no option and is
    // tried as a picture.
    return partial_count == 1 ? partial : nullptr;
}

Picture_argument Resolve_picture(const std::string& argument)
{
    const std::optional<std::string> path = Canonical_path(argument);
    if (!path) Refuse_argument();
    return {Directory_of(*path), Copy_file_part_of_path(*path)};
}

}  // namespace

std::vector<Picture_argument> Analyze_command_line(const std::vector<std::string>& arguments)
{
    Resolution_in_command_line = false;
    // The default from the settings comes first, so that `-mode` can replace it.
    Current_resolution = Config.Default_video_mode;

    std::vector<Picture_argument> pictures;
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        if (const Option* option = Find_option(arguments[index])) {
            // Moves on to the value, so that the loop does not take it for an argument of its own.
            // `-mode` as the last argument has none and is refused.
            if (option->takes_value && ++index == arguments.size()) Refuse_argument();
            option->apply(arguments[index]);
        } else {
            if (pictures.size() == Max_pictures) Refuse_argument();
            pictures.push_back(Resolve_picture(arguments[index]));
        }
    }
    return pictures;
}
