/*
 * Runs a paged window over a working copy of the configuration, driven by a constexpr table. A row
 * of the table carries the functions that read and write one field of a Config_record, so drawing
 * and editing need no code for a particular setting. A press on a row changes the copy, and the
 * dialog's handler then redraws the page from it. On confirmation the copy replaces Config, after
 * the comparisons that need the old values. Reload and Save work on the same copy, so Save can
 * write edits that Config does not have yet.
 */
#include "menus/settings_window.h"

#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/picture/history.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/settings/text_settings.h"
#include "core/text.h"
#include "menus/dialog.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/window/line_editor.h"

#include <algorithm>
#include <span>
#include <type_traits>

namespace {

struct Setting_choice {
    std::string_view label;
    // The number that the configuration stores. It need not be the choice's position in its list,
    // so the lookups search by value.
    int value;
};
using Setting_choices = std::span<const Setting_choice>;

constexpr Setting_choice Lookup_YesNo[]{{"NO", 0}, {"YES", 1}};
constexpr Setting_choice Lookup_FFF[]{{"All", Number_of(Quick_search_scope::All)},
                                      {"Files", Number_of(Quick_search_scope::Files)},
                                      {"Dirs.", Number_of(Quick_search_scope::Directories)}};
constexpr Setting_choice Lookup_AutoRes[]{{"Internal", Number_of(Resolution_source::Internal)},
                                          {"Real", Number_of(Resolution_source::Real)}};
constexpr Setting_choice Lookup_Coords[]{{"Relative", Number_of(Coordinates_mode::Relative)},
                                         {"Absolute", Number_of(Coordinates_mode::Absolute)}};
// Pressing goes through these in list order, whatever their values: a left press on x4 (-4) gives
// Moderate (2), and on Maximum (1) comes round to None (0).
constexpr Setting_choice Lookup_MenuRatio[]{{"None", 0}, {"x2", -2},      {"x3", -3},
                                            {"x4", -4},  {"Moderate", 2}, {"Maximum", 1}};
constexpr Setting_choice Lookup_SwapButtons[]{{"None", 0}, {"Control", Ctrl_modifier}, {"Alt", Alt_modifier}};

// A settings file that was edited by hand may hold a value that is none of the choices.

std::string_view Setting_choice_label(int value, Setting_choices choices)
{
    const auto choice = std::ranges::find(choices, value, &Setting_choice::value);
    // An unknown value is shown as the first choice, so a 7 in a YES/NO row reads NO. The stored
    // value stays 7.
    return (choice != choices.end() ? *choice : choices.front()).label;
}

int Next_setting_choice(int value, Setting_choices choices)
{
    const auto choice = std::ranges::find(choices, value, &Setting_choice::value);
    if (choice == choices.end()) return 0;
    return (choice + 1 != choices.end() ? choice[1] : choices.front()).value;
}

int Previous_setting_choice(int value, Setting_choices choices)
{
    const auto choice = std::ranges::find(choices, value, &Setting_choice::value);
    if (choice == choices.end()) return choice[-2].value;
    return (choice != choices.begin() ? choice[-1] : choices.back()).value;
}

/// A line of a page: a mere text, a choice from a list, or a number.
struct Setting_row {
    std::string_view label;
    int (*get)(const Config_record&) = nullptr;  ///< Null for a mere text.
    void (*set)(Config_record&, int) = nullptr;
    Setting_choices choices;  ///< Empty for a number.
    int minimum = 0;
    int maximum = 0;
    int digits = 0;
};

// The field is a template argument and the lambdas capture nothing, which lets them convert to
// plain function pointers and the table be constexpr.
template <auto Field>
constexpr Setting_row Choice(std::string_view label, Setting_choices choices = Lookup_YesNo)
{
    using Value = std::remove_reference_t<decltype(Config.*Field)>;
    // One int interface serves fields of several types. The cast back narrows silently, so a
    // choice's value or a number's maximum must fit the field.
    return {label, [](const Config_record& config) { return static_cast<int>(config.*Field); },
            [](Config_record& config, int value) { config.*Field = static_cast<Value>(value); }, choices};
}

template <auto Field>
constexpr Setting_row Number(std::string_view label, int minimum, int maximum, int digits)
{
    // Borrows both functions but not the YES/NO list: the empty `choices` is what marks a number.
    const Setting_row row = Choice<Field>(label);
    return {label, row.get, row.set, {}, minimum, maximum, digits};
}

// The title counts as one. A shorter page is filled up with empty rows, whose null `get` keeps
// them blank and deaf to presses; a longer one does not compile.
constexpr int Rows_per_page = 11;

struct Settings_page {
    std::string_view help_title;
    Setting_row rows[Rows_per_page];  ///< The first is the page's title.
};

using Record = Config_record;

constexpr Settings_page Settings_pages[]{
    {"GUI",
     {
         {"           --- GUI  ---"},
         Choice<&Record::Opening_message>("Opening message:"),
         Choice<&Record::Menu_ratio>("Menu ratio adapt:", Lookup_MenuRatio),
         Choice<&Record::Draw_limits>("Draw limits:"),
         Choice<&Record::Coordinates>("Coordinates:", Lookup_Coords),
         Choice<&Record::Separate_colors>("Separate colors:"),
         Choice<&Record::Safety_colors>("Safety colors:"),
         Number<&Record::Grid_XOR_color>("Grid XOR color:", 0, 255, 3),
         Choice<&Record::Sync_views>("Sync views:"),
     }},
    {"INPUT",
     {
         {"           --- Input  ---"},
         {"Scrollbar speed"},
         Number<&Record::Gauges_scrolling_speed_Left>("  on left click:", 1, 255, 4),
         Number<&Record::Gauges_scrolling_speed_Right>("  on right click:", 1, 255, 4),
         Number<&Record::Merge_movement>("Merge movement:", 0, 100, 4),
         Number<&Record::Double_click_speed>("Double click speed:", 1, 1999, 4),
         Number<&Record::Double_key_speed>("Double key speed:", 1, 1999, 4),
         Choice<&Record::Swap_buttons>("Key to swap buttons:", Lookup_SwapButtons),
     }},
    {"EDITING",
     {
         {"          --- Editing  ---"},
         Choice<&Record::Adjust_brush_pick>("Adjust brush pick:"),
         Number<&Record::Undo_pages>("Undo pages:", 1, 99, 5),
         Number<&Record::Vertices_per_polygon>("Vertices per polygon:", 2, 16384, 5),
         Choice<&Record::Fast_zoom>("Fast zoom:"),
         Choice<&Record::Clear_with_stencil>("Clear with stencil:"),
         Choice<&Record::Auto_discontinuous>("Auto discontinuous:"),
         Choice<&Record::Auto_nb_colors_used>("Auto count colors:"),
         Choice<&Record::Right_click_colorpick>("Right click colorpick:"),
         Choice<&Record::Allow_multi_shortcuts>("Multi shortcuts:"),
     }},
    {"FILE SELECTOR",
     {
         {"      --- File selector  ---"},
         {"Show in fileselector"},
         Choice<&Record::Show_hidden_files>("  Hidden files:"),
         Choice<&Record::Show_hidden_directories>("  Hidden dirs:"),
         Number<&Record::Preview_delay>("Preview delay:", 1, 256, 3),
         Choice<&Record::Maximize_preview>("Maximize preview:"),
         Choice<&Record::Find_file_fast>("Find file fast:", Lookup_FFF),
         Choice<&Record::Auto_set_resolution>("Auto set resolution:"),
         Choice<&Record::Set_resolution_according_to>("  According to:", Lookup_AutoRes),
         Choice<&Record::Backup>("Backup:"),
     }},
    {"FILE FORMAT OPTIONS",
     {
         {"      --- Format options  ---"},
         Choice<&Record::Save_screen_size_in_GIF>("Screen size in GIF:"),
         Choice<&Record::Clear_palette>("Clear palette:"),
     }},
};
constexpr int Page_count = std::size(Settings_pages);

constexpr int Row_height = 12;
// 132 high, so it covers y from 21 to 152, and the division in press_row gives 0 to 10.
constexpr Rect Panel{10, 21, 272, (Rows_per_page * Row_height)};
constexpr int Label_column = 3;
constexpr int Value_column = 179;

// Outlives the window, which opens next time on the page that was left.
int Page_on_show = 0;

constexpr Point Text_place(int column, int row)
{
    return Panel.origin() + Point{column, 3 + Row_height * row};
}

void Draw_settings_page(const Settings_page& page, const Config_record& config)
{
    // Lands on the blanks in the Auto-save button's label. Both words are three characters long,
    // so either covers the other.
    Window_print({155, 166}, config.Auto_save ? "YES" : " NO");
    Window_fill_rectangle({Panel.x, Panel.y, Panel.width, Panel.height + 1}, MC_Light);
    for (int index = 0; index < Rows_per_page; ++index) {
        const Setting_row& row = page.rows[index];
        Window_print(Text_place(Label_column, index), row.label, index == 0 ? MC_White : MC_Dark, MC_Light);
        if (!row.get) continue;
        const int value = row.get(config);
        const Point at = Text_place(Value_column, index);
        if (row.choices.empty()) {
            Window_print(at, Format("%*d", row.digits, value));
        } else {
            Window_print(at, Setting_choice_label(value, row.choices));
        }
    }
}

void Settings_load_config(Config_record& config)
{
    // The text file holds these two as well, but the screen is laid out for them as they are.
    const auto keep_layout = At_scope_exit([scaler = Pixel_ratio, bars = Menu_bar_visible] {
        // Runs on each way out, with the values captured before anything was read.
        Pixel_ratio = scaler;
        Menu_bar_visible = bars;
    });
    // A nonzero result means failure and stops the chain, so the text settings are not read when
    // the binary ones fail, and there is one report.
    if (Read_binary_settings(Settings_scope::Video_modes) || Read_ini_settings(config)) Report_error();
}

void Settings_save_config(const Config_record& config)
{
    if (Write_binary_settings() || Save_INI(config)) Report_error();
}

// One opening of the window. Callbacks in `options_` and in the controls capture `this`, so the
// object must not move while the dialog runs.
class Settings_window {
public:
    void run()
    {
        build();
        Run_dialog(options_);
    }

private:
    void build();
    void show_page();
    void answer(int control);
    void press_row();
    void type_number(const Setting_row& row, Point at, bool from_scratch);
    void apply() const;

    Config_record config_ = Config;
    bool reloaded_ = false;
    Window_scroller* scroller_ = nullptr;
    Dialog_options options_{.help = {Detailed_settings_chapter},
                            .own_shortcut = Button_shortcut(Menu_button_id::Settings),
                            .handler = [this](int control) { answer(control); },
                            .on_confirm = [this] { apply(); }};
};

void Settings_window::build()
{
    Open_titled_window({307, 182}, "Settings");
    Window_add_button({6, 163, 51, 14}, "Reload").action = [this] {
        Settings_load_config(config_);
        reloaded_ = true;
    };
    // Flips the copy only; the word on the button changes in the redraw that answer() makes.
    Window_add_button({73, 163, 107, 14}, "Auto-save:   ").action = [this] { config_.Auto_save = !config_.Auto_save; };
    Window_add_button({183, 163, 51, 14}, "Save").action = [this] { Settings_save_config(config_); };
    // The cancel key answers Confirmed as well, so leaving by it applies the edits.
    Add_answer_button({250, 163, 51, 14}, "Close", 0, Platform_cancel_key, Dialog_answer::Confirmed);
    Window_add_hotspot(Panel).action = [this] { press_row(); };
    scroller_ = &Window_add_vertical_scroller({285, 21}, Panel.height, Page_count, 1, Page_on_show);
    show_page();
}

void Settings_window::show_page()
{
    Page_on_show = scroller_->position;
    const Settings_page& page = Settings_pages[Page_on_show];
    options_.help.title = page.help_title;
    Draw_settings_page(page, config_);
}

void Settings_window::answer(int control)
{
    if (Key == SDLK_RETURN) End_dialog(Dialog_answer::Confirmed);
    // At the ends this asks for page -1 or Page_count, and relies on the move to stay in range,
    // since the position indexes the table.
    if (Key == Wheel_up_key) Window_move_scroller(*scroller_, Page_on_show - 1);
    if (Key == Wheel_down_key) Window_move_scroller(*scroller_, Page_on_show + 1);
    // The actions change data without drawing, so any use of a control redraws the page. The wheel
    // is noticed by the scroller's having moved away from the page last drawn.
    if (control > No_control || scroller_->position != Page_on_show) show_page();
}

void Settings_window::press_row()
{
    // A press at y = 50 gives (50 - 21) / 12 = 2.
    const int index = (Mouse_in_window().y - Panel.y) / Row_height;
    const Setting_row& row = Settings_pages[Page_on_show].rows[index];
    if (!row.get) return;

    // Read before the press is tracked, because the button may be up again by the time that
    // returns.
    const bool left = Mouse_K == Left_button;
    const Cursor_shown shown;
    if (!Window_track_button_press({Panel.x, Panel.y + Row_height * index, Panel.width, Row_height + 1})) return;

    if (row.choices.empty()) {
        type_number(row, Text_place(Value_column, index), !left);
    } else {
        row.set(config_, (left ? Next_setting_choice : Previous_setting_choice)(row.get(config_), row.choices));
    }
}

void Settings_window::type_number(const Setting_row& row, Point at, bool from_scratch)
{
    std::string text = from_scratch ? "" : std::to_string(row.get(config_));
    if (!Read_text_input(at, text, row.digits + 1, Input_type::Integer)) return;
    // Pulled into range rather than refused: 0 undo pages become 1, and 20000 vertices become
    // 16384.
    row.set(config_, std::clamp(Leading_integer(text), row.minimum, row.maximum));
}

void Settings_window::apply() const
{
    // Config must still hold the old values here. Showing or hiding entries shifts the file lists,
    // so remembered places would point to other files, and both selectors go back to the top.
    if (config_.Show_hidden_files != Config.Show_hidden_files ||
        config_.Show_hidden_directories != Config.Show_hidden_directories) {
        Main_fileselector_position = Main_fileselector_offset = 0;
        Spare_fileselector_position = Spare_fileselector_offset = 0;
    }
    // Matters only when the option goes from on to off, which cannot be told once Config is
    // overwritten.
    if (Config.Allow_multi_shortcuts && !config_.Allow_multi_shortcuts) Drop_duplicate_shortcuts();
    Config = config_;
    if (reloaded_) {
        Choose_menu_colors(Main_palette);
        Apply_palette_layout();
    }
    // Config now has the new limit, so a lowered number of undo pages takes effect at once.
    Trim_all_backup_lists(Config.Undo_pages);
}

}  // namespace

void Button_Settings()
{
    const Cursor_lifted lifted;
    Settings_window().run();
    Release_menu_button(Menu_button_id::Settings);
}
