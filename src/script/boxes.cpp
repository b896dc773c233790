/*
 * Runs two modal windows for scripts: a column of buttons to choose from, and a form whose rows
 * edit numbers. `Input_box::build` opens the form and adds the controls of its rows, then
 * `Run_window` takes over and the controls' actions do the editing. New values pass through
 * `change_value`, which brings them into range, stores them in the caller's settings and prints
 * them. The actions hold `this` and references into those settings, so both must outlive the run.
 */
#include "script/boxes.h"

#include "core/arithmetic.h"
#include "core/text.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/dialog.h"
#include "screen/window/line_editor.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Row_height = 17;

// In characters.
constexpr int Narrowest_label = 4;
constexpr int Widest_label = 25;
constexpr int Field_length = 7;
constexpr int Longest_typed_number = 40;

int Row_y(int row)
{
    return 22 + Row_height * row;
}

// The wish is signed because a short title gives a negative one: 6 characters less 10 is -4, which
// comes out as 4 columns.
int Label_columns(std::ptrdiff_t wanted)
{
    return static_cast<int>(std::clamp<std::ptrdiff_t>(wanted, Narrowest_label, Widest_label));
}

// Radio buttons pass as well, their decimals being below 0, so code that tells the two apart must
// ask `Is_radio_button` first.
bool Is_switch(const Input_setting& setting)
{
    return setting.minimum == 0 && setting.maximum == 1 && setting.decimals <= 0;
}

bool Is_radio_button(const Input_setting& setting)
{
    return Is_switch(setting) && setting.decimals < 0;
}

bool Share_a_group(const Input_setting& a, const Input_setting& b)
{
    return Is_radio_button(a) && Is_radio_button(b) && a.decimals == b.decimals;
}

// Cuts off a fraction, and gives 0 for the negative numbers that mark radio groups.
int Decimals_of(const Input_setting& setting)
{
    return std::max(0, static_cast<int>(setting.decimals));
}

/// Not `std::clamp`, since a script may give the bounds the wrong way round.
void Set_value(Input_setting& setting, double value)
{
    // With a minimum of 10 and a maximum of 0, a value of 5 becomes 10 and one of 20 becomes 0,
    // where `std::clamp` would be undefined.
    setting.value = value < setting.minimum ? setting.minimum : std::min(value, setting.maximum);
}

class Input_box {
public:
    explicit Input_box(std::span<Input_setting> settings) : settings_(settings) {}

    bool run(std::string_view title)
    {
        build(title);
        return Run_window();
    }

private:
    int row_count() const { return static_cast<int>(settings_.size()); }
    Point field_origin(int row) const { return {labels_width_ + 35, Row_y(row)}; }

    void build(std::string_view title);
    void add_controls(int row);
    void frame_radio_groups() const;
    void show_value(int row) const;
    void change_value(int row, double value);
    void type_value(int row);
    void choose_radio_button(int row);

    std::span<Input_setting> settings_;
    int labels_width_ = 0;
};

void Input_box::build(std::string_view title)
{
    // The title may run on above the controls, so one of 20 characters asks for just 10 label
    // columns.
    constexpr int title_columns_over_controls = 10;
    int columns = Label_columns(std::ssize(title) - title_columns_over_controls);
    for (const Input_setting& setting : settings_)
        columns = std::max(columns, Label_columns(std::ssize(setting.label)));
    labels_width_ = Glyph_side * columns;

    // Where one more row would start. Three rows give 22 + 51 = 73, which puts the buttons at 76
    // and makes the window 95 high.
    const int rows_end = Row_y(row_count());
    Open_titled_window({labels_width_ + 115, rows_end + 22}, title);
    Add_ok_button({7, rows_end + 3, 51, 14});
    Add_cancel_button({64, rows_end + 3, 51, 14});

    for (int row = 0; row < row_count(); ++row) {
        const Input_setting& setting = settings_[row];
        Window_print_truncated({12, Row_y(row)}, setting.label, columns, MC_Black, MC_Light);
        add_controls(row);
        // Rounding would clear a radio button set to 0.3, which otherwise counts as chosen, since
        // whatever is not 0 shows an X.
        const bool rounded = !Is_radio_button(setting);
        change_value(row, rounded ? Round_to_decimals(setting.value, Decimals_of(setting)) : setting.value);
    }
    frame_radio_groups();
}

// The kind of row decides its controls. The actions look at the setting when they run, through a
// reference into the caller's array, and so see the latest value.
void Input_box::add_controls(int row)
{
    const Input_setting& setting = settings_[row];
    const int x = labels_width_;
    const int y = Row_y(row);

    if (Is_radio_button(setting)) {
        Window_add_button({x + 56, y - 1, 12, 10}, "").action = [this, row] { choose_radio_button(row); };
    } else if (Is_switch(setting)) {
        Window_add_button({x + 54, y - 3, 16, 14}, "").action = [this, row, &setting] {
            change_value(row, setting.value == 0 ? 1 : 0);
        };
    } else {
        // A step is a whole 1 whatever the decimals, and the range cuts the last one short: from
        // 0.5 with a minimum of 0, it goes to 0. At the bound itself nothing is stored or printed.
        Window_add_repeat_button({x + 17, y - 2, 13, 11}, "-").action = [this, row, &setting] {
            if (setting.value > setting.minimum) change_value(row, setting.value - 1);
        };
        Window_add_input_field({x + 33, y - 2}, Field_length).action = [this, row] { type_value(row); };
        Window_add_repeat_button({x + 96, y - 2, 13, 11}, "+").action = [this, row, &setting] {
            if (setting.value < setting.maximum) change_value(row, setting.value + 1);
        };
    }
}

void Input_box::frame_radio_groups() const
{
    // `end` runs past the neighbours of the same group, and the next turn starts there. With a
    // group in rows 1 and 2, `first` is 1 and `end` becomes 3, for a frame 17 * 2 - 1 = 33 high. A
    // group that other rows split gets a frame for each part, yet still acts as one.
    for (int first = 0, end = 1; first < row_count(); first = end++) {
        if (!Is_radio_button(settings_[first])) continue;
        while (end < row_count() && Share_a_group(settings_[first], settings_[end])) ++end;
        Window_draw_sunken_frame({labels_width_ + 53, Row_y(first) - 4, 18, Row_height * (end - first) - 1});
    }
}

void Input_box::show_value(int row) const
{
    const Input_setting& setting = settings_[row];
    // The space wipes out an earlier X. Radio buttons come through here too.
    if (Is_switch(setting)) return Window_print({labels_width_ + 58, Row_y(row)}, setting.value != 0 ? "X" : " ");

    const std::string text = Format_float_right_aligned(setting.value, Decimals_of(setting), Field_length);
    Window_print(field_origin(row), Truncated(text, Field_length));
}

void Input_box::change_value(int row, double value)
{
    Set_value(settings_[row], value);
    show_value(row);
}

void Input_box::type_value(int row)
{
    const int decimals = Decimals_of(settings_[row]);
    // A width of 0 leaves out the padding that `show_value` uses, so the user edits the bare
    // number. The text may grow to 40 characters in a field that shows 7.
    std::string text = Format_float_right_aligned(settings_[row].value, decimals, 0);
    Read_text_input_limited(field_origin(row), text, Field_length, Longest_typed_number, Input_type::Decimal, decimals);
    // Text without a number reads as 0, and the range applies after that: with a minimum of 5, an
    // empty field gives 5.
    change_value(row, std::strtod(text.c_str(), nullptr));
}

// Sets this button and clears the rest of its group in one pass over all rows, adjacent or not. A
// button already set stays set, so a click cannot empty the group.
void Input_box::choose_radio_button(int row)
{
    if (settings_[row].value != 0) return;
    for (int other = 0; other < row_count(); ++other) {
        if (Share_a_group(settings_[row], settings_[other])) change_value(other, other == row ? 1 : 0);
    }
}

}  // namespace

std::optional<int> Run_select_box(std::string_view title, std::span<const std::string_view> labels)
{
    int columns = Label_columns(std::ssize(title));
    for (const std::string_view label : labels) columns = std::max(columns, Label_columns(std::ssize(label)));
    const int count = static_cast<int>(labels.size());

    Open_titled_window({Glyph_side * columns + 28, Row_y(count) + 4}, title);
    for (int row = 0; row < count; ++row) {
        Window_add_button({7, Row_y(row), Glyph_side * columns + 14, 14}, Truncated(labels[row], columns));
    }

    std::optional<int> chosen;
    Run_window([&](int control) {
        // Controls count from 1 in the order they were added, so the third button gives 2.
        if (control > No_control) chosen = control - 1;
        // The cancel key ends the dialog with the same answer as a choice. What tells them apart
        // is `chosen`, which stays empty.
        if (chosen || Key == Platform_cancel_key) End_dialog(Dialog_answer::Confirmed);
    });
    return chosen;
}

bool Run_input_box(std::string_view title, std::span<Input_setting> settings)
{
    return Input_box(settings).run(title);
}
