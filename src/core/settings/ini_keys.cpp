/*
 * Describes the keys of the text settings file as two ordered tables, each key paired with
 * functions that fetch its values from the settings and store them back. The small builders at the
 * top make these pairs: strict ones wrap a setter in `In_range`, so that a bad value counts as
 * corruption, while lenient ones replace it. Most fields live in the `Config_record` passed in,
 * but the window size, the scaler and the menu bars are globals, which the setters change
 * directly. Since some setters depend on what earlier keys have stored, the order of the tables
 * matters.
 */
#include "core/settings/ini_keys.h"

#include "core/input/keys.h"
#include "core/io/paths.h"
#include "core/settings/video_modes.h"
#include "core/text.h"

#include <algorithm>

namespace {

using Record = Config_record;
using Values = std::vector<int>;

/// A field that holds whatever `convert` makes of the value.
template <typename T>
Ini_numbers_field Converted(T Record::*field, int (*convert)(int))
{
    // The getter returns exactly one value, which is why the setter may read `values[0]` without
    // looking at the size.
    return {[=](const Record& config) { return Values{config.*field}; },
            [=](Record& config, const Values& values) {
                config.*field = static_cast<T>(convert(values[0]));
                return true;
            }};
}

// Adds a check in front of the field's own setter. All values are tested before that setter runs,
// so a single bad one leaves the setting untouched and makes the result false.
Ini_numbers_field In_range(int low, int high, Ini_numbers_field field)
{
    // The old setter is moved into the new one before the assignment replaces it. The getter and
    // `is_flag` stay as they were, so a flag remains a flag when wrapped.
    field.set = [low, high, set = std::move(field.set)](Record& config, const Values& values) {
        return std::ranges::all_of(values, [&](int value) { return value >= low && value <= high; }) &&
               set(config, values);
    };
    return field;
}

Ini_numbers_field Number(int Record::*field, int low, int high)
{
    return In_range(low, high, Converted(field, [](int value) { return value; }));
}

/// Any value but 0 is "yes".
Ini_numbers_field Lenient_flag(bool Record::*field)
{
    // The cast to bool in `Converted` does the work: 0 gives false and 7 gives true.
    Ini_numbers_field flag = Converted(field, [](int value) { return value; });
    flag.is_flag = true;
    return flag;
}

// Stricter than `Lenient_flag`: the range is checked on the number before it becomes a bool, so 2
// is refused instead of being read as "yes".
Ini_numbers_field Flag(bool Record::*field)
{
    return In_range(0, 1, Lenient_flag(field));
}

/// The file numbers the choices from `first` on. A value beyond them is taken as the first.
template <typename T>
Ini_numbers_field Lenient_choice(T Record::*field, int first, const std::vector<T>& choices)
{
    // The number in the file is the position in `choices` plus `first`, not the value of the
    // enumerator. For `Coordinates`, listed as Relative, Absolute from 1 on, Absolute is written
    // as 2 although its enumerator is 0. Reordering a list therefore changes the meaning of
    // existing files. Both lambdas hold their own copy of the list, so the caller may pass a
    // temporary.
    return {[=](const Record& config) {
                return Values{first + static_cast<int>(std::ranges::find(choices, config.*field) - choices.begin())};
            },
            [=](Record& config, const Values& values) {
                const bool known = values[0] >= first && values[0] < first + std::ssize(choices);
                config.*field = choices[known ? values[0] - first : 0];
                return true;
            }};
}

template <typename T>
Ini_numbers_field Choice(T Record::*field, int first, const std::vector<T>& choices)
{
    // The range is exactly that of the list, so the fallback to the first choice in
    // `Lenient_choice` is not reached from here.
    return In_range(first, first + static_cast<int>(choices.size()) - 1, Lenient_choice(field, first, choices));
}

Ini_numbers_field Sensitivity(int Record::*field)
{
    // Anything outside 1 to 4 becomes 1 and is not an error.
    return Lenient_choice(field, 1, {1, 2, 3, 4});
}

Ini_numbers_field Milliseconds(int Record::*field)
{
    // Keeps the low 16 bits without refusing anything: 65536 becomes 0 and -1 becomes 65535.
    return Converted(field, [](int value) { return value & 0xFFFF; });
}

/// Checked, but not used.
Ini_numbers_field Correction_factor()
{
    // The getter yields 0 whatever was read, since the setter stores nothing; a value outside 0 to
    // 4 still makes the file corrupt.
    return In_range(0, 4, {[](const Record&) { return Values{0}; }, [](Record&, const Values&) { return true; }});
}

/// Three components of 0 to 63.
Ini_numbers_field Menu_color(Rgb Record::*field)
{
    // The record holds 8-bit components and the file 6-bit ones, so each direction converts. The
    // getter's three values also fix how many the setter is given.
    const auto get = [=](const Record& config) {
        const Rgb color = Rgb_to_6bit(config.*field);
        return Values{color.red, color.green, color.blue};
    };
    const auto set = [=](Record& config, const Values& values) {
        config.*field = Rgb_to_8bit(Make_rgb(values[0], values[1], values[2]));
        return true;
    };
    return In_range(0, 63, {get, set});
}

// These two colours have no key of their own, so they are reset when the reader comes to their
// section. Returning true lets the section itself be looked for.
bool Reset_black_and_white(Record& config)
{
    config.Menu_black = Record{}.Menu_black;
    config.Menu_white = Record{}.Menu_white;
    return true;
}

Ini_text_field Video_mode_field()
{
    // The mode is stored by its label instead of its index. A label that matches no mode selects
    // mode 0, and with `Cut` a comment after the label is not taken as part of it.
    return {[](const Record& config) { return Video_mode_label(config.Default_video_mode); },
            [](Record& config, const std::string& label) {
                config.Default_video_mode = Find_video_mode_by_label(label).value_or(0);
            },
            Ini_comments::Cut};
}

bool Reset_window_size(Record&)
{
    // False means that the key is not looked for at all, so a fullscreen mode 0 keeps its size
    // whatever the file says. Otherwise the default goes in first, and stands for any side that
    // the file lacks or gives out of range.
    if (Video_mode[0].fullscreen) return false;
    Video_mode[0].size = Default_window_size;
    return true;
}

Ini_numbers_field Window_size_field()
{
    return {[](const Record&) {
                return Values{Video_mode[0].size.width, Video_mode[0].size.height};
            },
            [](Record&, const Values& values) {
                // Each side is checked on its own: if only the width is out of range, the height
                // is still taken and the width keeps the value that `Reset_window_size` gave it.
                // The result is true either way, so a bad size does not make the file corrupt.
                Size& size = Video_mode[0].size;
                if (values[0] >= Min_screen_size.width && values[0] <= Max_image_side) size.width = values[0];
                if (values[1] >= Min_screen_size.height && values[1] <= Max_image_side) size.height = values[1];
                return true;
            }};
}

Ini_numbers_field Window_position_field()
{
    return {[](const Record& config) {
                return Values{config.Window_position.x, config.Window_position.y};
            },
            [](Record& config, const Values& values) {
                // Taken as it stands, with no range check, so `No_window_position` can be read
                // back as well.
                config.Window_position = {values[0], values[1]};
                return true;
            }};
}

Ini_text_field Bookmark_label_field(int index)
{
    return {[=](const Record& config) { return config.Bookmark_label[index]; },
            [=](Record& config, const std::string& label) {
                config.Bookmark_label[index] = Truncated(label, Bookmark_label_length);
            }};
}

Ini_text_field Bookmark_directory_field(int index)
{
    return {[=](const Record& config) { return config.Bookmark_directory[index]; },
            [=](Record& config, const std::string& directory) { config.Bookmark_directory[index] = directory; }};
}

/// An empty value stands for `fallback()`.
Ini_text_field Path(std::string Record::*field, std::string (*fallback)())
{
    // The fallback is called when an empty value is read, not when the table is built, so it sees
    // the state of that moment, such as the current `Data_directory`.
    return {[=](const Record& config) { return config.*field; },
            [=](Record& config, const std::string& path) { config.*field = path.empty() ? fallback() : path; }};
}

std::string Shipped_scripts_directory()
{
    // If no canonical path can be had, the data directory is used as it is spelt.
    return Join_directory_and_name(Canonical_path(Data_directory).value_or(Data_directory), "scripts");
}

/// For what is kept outside the record, and stays as it is when its key is missing.
bool Keep_present_value(Record&)
{
    // Without a `prepare` function, an optional key first gets the value of a new record, which
    // cannot restore a global.
    return true;
}

Ini_numbers_field Scaler_field()
{
    return {[](const Record&) { return Values{Number_of(Pixel_ratio)}; },
            [](Record&, const Values& values) {
                // Casting before the check is harmless, as the enumeration can hold any int; only
                // a known scaler reaches `Minimum_display_size`. One that needs more than the size
                // of mode 0 falls back to `Simple`, so that size has to be read first.
                const auto scaler = static_cast<Pixel_scaler>(values[0]);
                const bool known = values[0] >= 0 && values[0] < Pixel_scaler_count;
                const bool fits = known && Fits_in(Minimum_display_size(scaler), Video_mode[0].size);
                Pixel_ratio = fits ? scaler : Pixel_scaler::Simple;
                return true;
            }};
}

constexpr int Bit_of(Menu_bar_id bar)
{
    // 1 for the status bar, 2 for the layers, 4 for the tools.
    return 1 << Number_of(bar);
}

/// A byte in which only the bits of hidden bars are clear. The status bar's is written but not read.
Ini_numbers_field Menu_bars_field()
{
    return {[](const Record&) {
                // With only the layers bar hidden, 0xFF loses bit 2 and 253 is written. Reading
                // 253 back hides the layers bar and shows the tools.
                int bits = 0xFF;
                for (const Menu_bar_id bar : {Menu_bar_id::Status, Menu_bar_id::Layers, Menu_bar_id::Tools}) {
                    if (!Menu_bar_visible[bar]) bits &= ~Bit_of(bar);
                }
                return Values{bits};
            },
            [](Record&, const Values& values) {
                for (const Menu_bar_id bar : {Menu_bar_id::Layers, Menu_bar_id::Tools}) {
                    Menu_bar_visible[bar] = (values[0] & Bit_of(bar)) != 0;
                }
                return true;
            }};
}

}  // namespace

const std::vector<Ini_key>& Mandatory_ini_keys()
{
    // Built once, on the first call; later calls return the same vector. Each name stands beside
    // the field it fills, and the numbers given to `Choice` and `Number` define which files are
    // accepted, so narrowing a range makes files with the dropped values corrupt.
    static const std::vector<Ini_key> keys = {
        {"[MOUSE]", Ini_section{}},
        {"X_sensitivity", Sensitivity(&Record::X_sensitivity)},
        {"Y_sensitivity", Sensitivity(&Record::Y_sensitivity)},
        {"X_correction_factor", Correction_factor()},
        {"Y_correction_factor", Correction_factor()},
        {"Cursor_aspect",
         Choice(&Record::Cursor_aspect, 1, {Cursor_look::Solid, Cursor_look::Transparent, Cursor_look::Thin})},

        {"[MENU]", Ini_section{}, Reset_black_and_white},
        {"Light_color", Menu_color(&Record::Light_color)},
        {"Dark_color", Menu_color(&Record::Dark_color)},
        {"Menu_ratio", Number(&Record::Menu_ratio, -4, 2)},

        {"[FILE_SELECTOR]", Ini_section{}},
        {"Show_hidden_files", Flag(&Record::Show_hidden_files)},
        {"Show_hidden_directories", Flag(&Record::Show_hidden_directories)},
        {"Preview_delay", Number(&Record::Preview_delay, 1, 256)},
        {"Maximize_preview", Flag(&Record::Maximize_preview)},
        {"Find_file_fast",
         Choice(&Record::Find_file_fast, 0,
                {Quick_search_scope::All, Quick_search_scope::Files, Quick_search_scope::Directories})},

        {"[LOADING]", Ini_section{}},
        {"Auto_set_resolution", Flag(&Record::Auto_set_resolution)},
        {"Set_resolution_according_to",
         Choice(&Record::Set_resolution_according_to, 1, {Resolution_source::Internal, Resolution_source::Real})},
        {"Clear_palette", Flag(&Record::Clear_palette)},

        {"[MISCELLANEOUS]", Ini_section{}},
        {"Draw_limits", Flag(&Record::Draw_limits)},
        {"Adjust_brush_pick", Flag(&Record::Adjust_brush_pick)},
        {"Coordinates", Choice(&Record::Coordinates, 1, {Coordinates_mode::Relative, Coordinates_mode::Absolute})},
        {"Backup", Flag(&Record::Backup)},
        {"Undo_pages", Number(&Record::Undo_pages, 1, 99)},
        {"Gauges_scrolling_speed_Left", Number(&Record::Gauges_scrolling_speed_Left, 1, 255)},
        {"Gauges_scrolling_speed_Right", Number(&Record::Gauges_scrolling_speed_Right, 1, 255)},
        {"Auto_save", Flag(&Record::Auto_save)},
        {"Vertices_per_polygon", Number(&Record::Vertices_per_polygon, 2, 16384)},
        {"Fast_zoom", Flag(&Record::Fast_zoom)},
        {"Separate_colors", Flag(&Record::Separate_colors)},
        {"FX_feedback", Flag(&Record::FX_feedback)},
        {"Safety_colors", Flag(&Record::Safety_colors)},
        {"Opening_message", Flag(&Record::Opening_message)},
        {"Clear_with_stencil", Flag(&Record::Clear_with_stencil)},
        {"Auto_discontinuous", Flag(&Record::Auto_discontinuous)},
        {"Save_screen_size_in_GIF", Flag(&Record::Save_screen_size_in_GIF)},
        {"Auto_nb_colors_used", Flag(&Record::Auto_nb_colors_used)},
    };
    return keys;
}

const std::vector<Ini_key>& Optional_ini_keys()
{
    // `Default_window_size` must stay ahead of `Pixel_ratio`, whose setter measures the scaler
    // against that size. The bookmark keys share two names, so only their order tells which
    // bookmark a line belongs to. For `Merge_movement` the range is checked on the number as
    // written and the low byte is kept afterwards: 300 is accepted and stored as 44, while 1001 is
    // refused.
    static const std::vector<Ini_key> keys = {
        {"Default_video_mode", Video_mode_field()},
        {"Default_window_size", Window_size_field(), Reset_window_size},
        {"Merge_movement",
         In_range(0, 1000, Converted(&Record::Merge_movement, [](int value) { return value & 0xFF; }))},
        {"Palette_cells_X", Number(&Record::Palette_cells_X, 1, 256)},
        {"Palette_cells_Y", Number(&Record::Palette_cells_Y, 1, 16)},
        {"Bookmark_label", Bookmark_label_field(0)},
        {"Bookmark_directory", Bookmark_directory_field(0)},
        {"Bookmark_label", Bookmark_label_field(1)},
        {"Bookmark_directory", Bookmark_directory_field(1)},
        {"Bookmark_label", Bookmark_label_field(2)},
        {"Bookmark_directory", Bookmark_directory_field(2)},
        {"Bookmark_label", Bookmark_label_field(3)},
        {"Bookmark_directory", Bookmark_directory_field(3)},
        {"Palette_vertical", Flag(&Record::Palette_vertical)},
        {"Window_position", Window_position_field()},
        {"Double_click_speed", Milliseconds(&Record::Double_click_speed)},
        {"Double_key_speed", Milliseconds(&Record::Double_key_speed)},
        {"Skin_file", Path(&Record::Skin_file, [] { return std::string(Default_skin_file); })},
        {"Font_file", Path(&Record::Font_file, [] { return std::string(Default_font_file); })},
        {"Grid_XOR_color",
         Converted(&Record::Grid_XOR_color, [](int value) { return value >= 1 && value <= 255 ? value : 255; })},
        {Pixel_ratio_key, Scaler_field(), Keep_present_value},
        {"Menubars_visible", Menu_bars_field(), Keep_present_value},
        {"Right_click_colorpick", Lenient_flag(&Record::Right_click_colorpick)},
        {"Sync_views", Lenient_flag(&Record::Sync_views)},
        {"Swap_buttons", Lenient_choice(&Record::Swap_buttons, 0, {0, Ctrl_modifier, Alt_modifier})},
        {"Scripts_directory", Path(&Record::Scripts_directory, Shipped_scripts_directory)},
        {"Allow_multi_shortcuts", Lenient_flag(&Record::Allow_multi_shortcuts)},
    };
    return keys;
}
