/*
 * Serves the top window as a dialog and builds the controls that do their own work. Each round of
 * the loop polls for a control number, runs the action stored in the control with that number, and
 * then calls the handler. The loop goes on until the window's `answer` holds a value, which
 * `End_dialog` puts there, usually from the action of a button. Check boxes and number fields keep
 * references to the caller's variables and write to them directly, so a cancelled dialog does not
 * undo those changes.
 */
#include "screen/window/dialog.h"

#include "core/text.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/window/line_editor.h"

#include <algorithm>
#include <utility>

namespace {

// The kinds are searched in the order of the call below, and a number that no control has runs
// nothing.
void Run_action_of(int number)
{
    const auto run_among = [number](const auto& controls) {
        const auto control = std::ranges::find(controls, number, &Window_control::number);
        if (control == controls.end()) return false;
        if (control->action) control->action();
        return true;
    };
    // The fold stops at the first kind that holds the number, even when that control has no
    // action.
    const auto run_among_any = [&](const auto&... kinds) { return (run_among(kinds) || ...); };

    const Window_record& window = Top_window();
    run_among_any(window.buttons, window.palette_grids, window.scrollers, window.hotspots, window.dropdowns,
                  window.lists);
}

/// Where the X stands in a box of that size, unless the window says otherwise.
Point Check_mark_place(Rect box)
{
    // A box of 14 by 11 gets its X at (4, 2) from its corner: (14 - 6) / 2 and (11 - 7) / 2.
    return box.origin() + Point{(box.width - 6) / 2, (box.height - 7) / 2};
}

void Print_check_mark(Point at, bool checked)
{
    // The blank has to be printed, because its paper is what paints over an earlier X.
    Window_print(at, checked ? "X" : " ");
}

}  // namespace

bool Run_window(const Dialog_handler& handler, const std::function<void()>& on_idle,
                const std::function<void()>& on_confirm)
{
    Update_window();
    Draw_mouse_cursor();
    while (!Top_window().answer) {
        const int control = Window_poll_controls();
        // A key that no control has taken is still in `Key`, so the handler is called for it with
        // `No_control`.
        if (control != No_control || Key != No_key) {
            const Cursor_lifted lifted;
            Run_action_of(control);
            if (handler) handler(control);
        }
        if (on_idle && !Top_window().answer) on_idle();
    }

    // Both values are read before the window closes, because `Top_window()` no longer means this
    // dialog afterwards.
    const bool confirmed = *Top_window().answer;
    const bool cursor_was_drawn = Top_window().cursor_was_drawn;
    Erase_mouse_cursor();
    if (confirmed && on_confirm) on_confirm();
    Close_top_window();
    if (cursor_was_drawn) Draw_mouse_cursor();
    return confirmed;
}

void End_dialog(Dialog_answer answer)
{
    // Cancelling stores false, which is still an answer: the loop only asks whether there is a
    // value.
    Top_window().answer = answer == Dialog_answer::Confirmed;
}

void End_dialog_on_cancel_key()
{
    if (Key == Platform_cancel_key) End_dialog(Dialog_answer::Cancelled);
}

Window_button& Add_answer_button(Rect area, std::string_view label, int underlined, Key_code shortcut,
                                 Dialog_answer answer)
{
    Window_button& button = Window_add_button(area, label, underlined, shortcut);
    button.action = [answer] { End_dialog(answer); };
    return button;
}

Window_button& Add_ok_button(Rect area, std::string_view label, int underlined)
{
    return Add_answer_button(area, label, underlined, SDLK_RETURN, Dialog_answer::Confirmed);
}

Window_button& Add_cancel_button(Rect area, std::string_view label)
{
    return Add_answer_button(area, label, 0, Platform_cancel_key, Dialog_answer::Cancelled);
}

Window_button& Add_check_box(Rect area, bool& flag, Key_code shortcut, std::function<void()> on_change)
{
    return Add_check_box(area, Check_mark_place(area), flag, shortcut, std::move(on_change));
}

Window_button& Add_check_box(Rect area, Point mark, bool& flag, Key_code shortcut, std::function<void()> on_change)
{
    Window_button& box = Window_add_button(area, "", 0, shortcut);
    // The place of the X is copied but the flag is referred to. The flag is flipped and drawn
    // first, so `on_change` already sees the new state.
    box.action = [mark, &flag, changed = std::move(on_change)] {
        flag = !flag;
        Print_check_mark(mark, flag);
        if (changed) changed();
    };
    Print_check_mark(mark, flag);
    return box;
}

void Show_check_mark(const Window_button& box, bool checked)
{
    Print_check_mark(Check_mark_place(box.area), checked);
}

void Show_number(const Window_hotspot& field, int value)
{
    // The length of the field is the width of the format: 42 in a field of 4 becomes two blanks
    // and "42".
    Window_print_input_field(field, Format("%*d", Input_field_length(field), value));
}

bool Edit_number(const Window_hotspot& field, int& value, int minimum, int maximum)
{
    const Cursor_lifted lifted;
    std::string text = std::to_string(value);
    const bool confirmed =
        Read_text_input(Input_field_origin(field), text, Input_field_length(field), Input_type::Integer);
    // With a range of 1 to 255, a typed 300 becomes 255.
    if (confirmed) value = std::clamp(Leading_integer(text), minimum, maximum);
    // This is needed after a cancelled edit too, to put the old value back over what was typed.
    Show_number(field, value);
    return confirmed;
}

Window_hotspot& Add_number_field(Point at, int digits, int& value, int minimum, int maximum,
                                 std::function<void()> on_change)
{
    Window_hotspot& field = Window_add_input_field(at, digits);
    // The action refers to the field itself, so the field has to stay at the same address while
    // the window can run it.
    field.action = [&field, &value, minimum, maximum, changed = std::move(on_change)] {
        if (Edit_number(field, value, minimum, maximum) && changed) changed();
    };
    Show_number(field, value);
    return field;
}
