/*
 * Turns the state of the mouse and the keyboard into the number of a control in the top window.
 * `Window_poll_controls` polls once and then follows either the press or the key; details such as
 * a colour, a position or the button used are left in the window's `result_value` and
 * `clicked_button`. `Input_sticky_control` names the owner of the current press, so a press that
 * began on one control does not act on others that the pointer crosses. Buttons that do not
 * repeat, dropdown popups and window drags run their own polling loops and return once the mouse
 * button is released.
 */
#include "screen/window/events.h"

#include "core/clock.h"
#include "core/settings/config.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/window/list_events.h"
#include "screen/window/window.h"

#include <algorithm>

namespace {

// A press belongs to one arrow of a scroller, not to all of it: these are added to its number.
constexpr int First_arrow_part = 0x400;
// Scroller 5 has its arrows at 0x405 and 0x805. Control numbers must therefore stay below 0x400,
// or they would be mistaken for parts.
constexpr int Second_arrow_part = 0x800;

/// Owns a press that no control is to see.
constexpr int Nobody = 0xC00;

/// Gives the press to `owner` when it is over the area and nobody else has it.
bool Claim_press(int owner, Rect area)
{
    // The owner may claim again at each poll, which is what makes a held arrow or a repeatable
    // button repeat.
    if (Input_sticky_control != No_control && Input_sticky_control != owner) return false;
    if (!Window_mouse_in_rect(area)) return false;
    Input_sticky_control = owner;
    return true;
}

void Show_button(Rect area, bool pressed)
{
    const Cursor_lifted lifted;
    (pressed ? Window_draw_button_down : Window_draw_button_up)(area);
}

// The wait is also the pause between repeats, and it ends early when the mouse buttons change.
void Flash_button(Rect area, int hundredths)
{
    Show_button(area, true);
    Wait_ticks_or_mouse_change(hundredths);
    Show_button(area, false);
}

int Repeat_delay()
{
    return Mouse_K == Left_button ? Config.Gauges_scrolling_speed_Left : Config.Gauges_scrolling_speed_Right;
}

int Press_once(const Window_control& control)
{
    // This waits for the release, and a release away from the button counts as nothing.
    return Window_track_button_press(control.area) ? control.number : No_control;
}

int Press_button(const Window_button& button)
{
    // A repeatable button reports at once, and again at each poll while it is held.
    if (!button.repeatable) return Press_once(button);
    Flash_button(button.area, Repeat_delay());
    return button.number;
}

int Move_scroller(Window_scroller& scroller, int position, Scroller_move move)
{
    Window_record& window = Top_window();
    // The caller finds the new position here. At a last position of 10, a step to 11 is brought
    // back to 10, counts as no move and reports no control.
    window.result_value = std::clamp(position, 0, scroller.last_position());
    window.clicked_button = window.result_value != scroller.position ? move : Scroller_still;
    if (window.clicked_button == Scroller_still) return No_control;

    const Cursor_lifted lifted;
    Window_move_scroller(scroller, position);
    return scroller.number;
}

int Step_scroller(Window_scroller& scroller, Rect arrow, Scroller_move move)
{
    // The move comes before the flash, so the first step is immediate and the delay falls between
    // steps. The arrow flashes even when the scroller is at its end.
    const int control = Move_scroller(scroller, scroller.position + (move == Scroller_stepped_on ? 1 : -1), move);
    Flash_button(arrow, Repeat_delay());
    return control;
}

/// The position that puts the middle of the scroller's cursor under the pointer.
int Position_under_mouse(const Window_scroller& scroller)
{
    if (scroller.last_position() == 0) return 0;
    const Point offset = Mouse_in_window() - scroller.track().origin();
    const int count = scroller.nb_elements;
    // For a track of 100 with 5 of 20 elements visible, this is 100 * 4 / 20 / 2 = 10.
    const int half_cursor = scroller.track_length() * (scroller.nb_visibles - 1) / count / 2;
    const int range = scroller.cursor_length() > 1 ? count : count - 1;
    // With those numbers and a cursor longer than 1, an offset of 60 gives 50 * 20 / 99 = 10.
    // Offset 0 gives -2, so the result may lie outside the range; `Move_scroller` limits the
    // position it reports.
    return ((scroller.is_horizontal ? offset.x : offset.y) - half_cursor) * range / (scroller.track_length() - 1);
}

/// Nothing when the press is not this scroller's.
std::optional<int> Press_scroller(Window_scroller& scroller)
{
    if (Claim_press(scroller.number + First_arrow_part, scroller.first_arrow())) {
        return Step_scroller(scroller, scroller.first_arrow(), Scroller_stepped_back);
    }
    if (Claim_press(scroller.number + Second_arrow_part, scroller.second_arrow())) {
        return Step_scroller(scroller, scroller.second_arrow(), Scroller_stepped_on);
    }
    // Once the track owns the press, dragging goes on even when the pointer leaves it. The arrows,
    // in contrast, act only while the pointer is over them.
    if (Input_sticky_control == scroller.number || Claim_press(scroller.number, scroller.track())) {
        return Move_scroller(scroller, Position_under_mouse(scroller), Scroller_dragged);
    }
    return std::nullopt;
}

int Dropdown_handle_click(const Window_dropdown& dropdown)
{
    Window_record& window = Top_window();
    // Set first, so that it stands for every way out that picks nothing.
    window.result_value = No_choice;
    // A mouse button that does not open the popup makes the dropdown act as a plain button.
    if ((Mouse_K & dropdown.style.button_mask) == 0) return Press_once(dropdown);

    const Cursor_lifted lifted;
    Window_draw_button_down(dropdown.area);
    const std::optional<int> number = Dropdown_run_popup(dropdown, window.position);
    Window_draw_button_up(dropdown.area);
    if (!number) return No_control;

    if (dropdown.style.display_choice) {
        // The number came from these same choices, so the search finds one and the result needs no
        // test.
        const auto choice = std::ranges::find(dropdown.choices, *number, &Dropdown_choice::number);
        Window_print_dropdown_label(dropdown, choice->label);
    }
    window.result_value = *number;
    return dropdown.number;
}

// Inverting the same outline twice restores the picture. The vertical lines leave out the corners,
// which would otherwise be inverted twice and vanish.
void Invert_outline(Rect area)
{
    const Cursor_lifted lifted;
    Horizontal_XOR_line(area.origin(), area.width);
    Horizontal_XOR_line({area.x, area.bottom()}, area.width);
    Vertical_XOR_line({area.x, area.y + 1}, area.height - 2);
    Vertical_XOR_line({area.right(), area.y + 1}, area.height - 2);
    Add_dirty_rectangle(area);
}

/// Along one axis, where a dragged window's edge goes when the pointer moves. It stops at the ends of the `room`
/// that the screen leaves, and a window that is larger than the screen stays where it is.
int Dragged_edge(int edge, int movement, int room)
{
    // With a room of 120, an edge at 110 that is moved by 20 stops at 120.
    return room >= 0 ? std::clamp(edge + movement, 0, room) : edge;
}

/// Lets an outline follow the pointer, and moves the window there when the button is released.
void Window_drag_move()
{
    Rect outline = Top_window().screen_area();
    Change_cursor_shape(Cursor_kind::Move);
    Invert_outline(outline);
    while (Mouse_K != No_button) {
        const Point before = Mouse_position();
        Poll_input();
        Rect moved = outline;
        moved.x = Dragged_edge(outline.x, Mouse_X - before.x, Screen_width - outline.width);
        moved.y = Dragged_edge(outline.y, Mouse_Y - before.y, Screen_height - outline.height);
        if (moved == outline) continue;
        // The old outline is removed before the new one is drawn, so that only one is on the
        // screen at a time.
        Invert_outline(outline);
        Invert_outline(moved);
        outline = moved;
    }
    // The outline must be gone before the window moves, as a later inversion would no longer match
    // the pixels under it.
    Invert_outline(outline);

    const Cursor_lifted lifted;
    // A click on the title without any movement leaves the window alone.
    if (outline != Top_window().screen_area()) Move_top_window(outline.origin());
    Cursor_shape = Cursor_kind::Arrow;
}

int Press_outside()
{
    // A press that started on a control and was dragged out of the window keeps its owner, and
    // reports nothing here.
    if (Input_sticky_control == No_control) Input_sticky_control = Outside_window;
    return Input_sticky_control == Outside_window ? Outside_window : No_control;
}

const Window_button* Find_button_by_shortcut(Key_code key)
{
    for (const Window_button& button : Top_window().buttons) {
        // `No_key` matches no button, whatever its shortcut is. If two buttons share a shortcut,
        // the first one added to the list wins.
        if (button.clickable && button.shortcut == key && key != No_key) return &button;
    }
    return nullptr;
}

}  // namespace

int Window_poll_controls()
{
    Window_record& window = Top_window();
    const Point position_before = Mouse_position();
    const int buttons_before = Mouse_K;
    Poll_input();
    window.pointer_changed = Mouse_position() != position_before || Mouse_K != buttons_before;
    // The button was down both before and after this poll, so the press is not a new one.
    window.dragging = buttons_before != No_button && Mouse_K != No_button;

    if (Mouse_K != No_button) {
        if (!window.screen_area().contains(Mouse_position())) return Press_outside();
        // Only a press without an owner can grab the title, so a drag that began on a control may
        // cross it.
        const bool grabs_title =
            window.draggable && Input_sticky_control == No_control && Mouse_in_window().y < Title_bar_height;
        if (!grabs_title) return Follow_press_in_lists(Window_find_clicked_control(), buttons_before == No_button);
        Window_drag_move();
    }

    if (Key == No_key) return No_control;
    const int control = Window_find_shortcut_control();
    if (control == No_control) return Offer_key_to_lists();
    // The key is used up only when a button took it; otherwise it stays for the lists and the
    // dialog's handler.
    Key = No_key;
    return control;
}

int Window_find_clicked_control()
{
    Window_record& window = Top_window();
    // This tells the caller which mouse button was used; a scroller replaces it with the kind of
    // move.
    window.clicked_button = Mouse_K;

    // Where areas overlap, the earlier kind gets the press: buttons, palette grids, scrollers,
    // hotspots, then dropdowns.
    for (const Window_button& button : window.buttons) {
        if (button.clickable && Claim_press(button.number, button.area)) return Press_button(button);
    }
    for (const Window_palette_grid& grid : window.palette_grids) {
        const std::optional<Color> color = Palette_grid_color_at(grid, Mouse_in_window());
        // The colour is checked before the claim, so a spot in the grid without a colour leaves
        // the press free for the controls below.
        if (color && Claim_press(grid.number, grid.area)) {
            window.result_value = *color;
            return grid.number;
        }
    }
    for (Window_scroller& scroller : window.scrollers) {
        if (const std::optional<int> control = Press_scroller(scroller)) return *control;
    }
    for (const Window_hotspot& hotspot : window.hotspots) {
        if (Claim_press(hotspot.number, hotspot.area)) return hotspot.number;
    }
    for (const Window_dropdown& dropdown : window.dropdowns) {
        if (Claim_press(dropdown.number, dropdown.area)) return Dropdown_handle_click(dropdown);
    }
    return No_control;
}

int Window_find_shortcut_control()
{
    const bool shifted = (Key & Shift_modifier) != 0;
    // Shift with a shortcut stands for a click with the right button.
    Top_window().clicked_button = shifted ? Right_button : Left_button;

    if (const Window_button* button = Find_button_by_shortcut(Key)) {
        Flash_button(button->area, Config.Gauges_scrolling_speed_Right);
        return button->number;
    }
    if (!shifted) return No_control;
    // Shift is dropped first and then all modifiers, so Ctrl+Shift+A looks for Ctrl+A before A. A
    // button whose shortcut includes Shift has already been found above.
    for (const Key_code key : {Key & ~Shift_modifier, Without_modifiers(Key)}) {
        if (const Window_button* button = Find_button_by_shortcut(key)) return button->number;
    }
    return No_control;
}

bool Window_track_button_press(Rect area)
{
    bool pressed = true;
    Show_button(area, pressed);
    for (Poll_input(); Mouse_K != No_button; Poll_input()) {
        // The button is redrawn only when the pointer crosses its edge. The position at the last
        // poll with the button still held decides the result.
        if (Window_mouse_in_rect(area) == pressed) continue;
        pressed = !pressed;
        Show_button(area, pressed);
    }
    Show_button(area, false);
    return pressed;
}

void Ignore_rest_of_press()
{
    // No control has this number, so every claim fails until the press has another owner. Without
    // a button held there is no press to ignore.
    if (Mouse_K != No_button) Input_sticky_control = Nobody;
}

void Wait_ticks_or_mouse_change(int hundredths)
{
    const int buttons = Mouse_K;
    // Ticks are tenths of a hundredth here: 5 hundredths make 50 ticks.
    const Ticks deadline = Current_ticks() + 10 * hundredths;
    // There is one poll even for a wait of zero, so callers that repeat still see the button being
    // released.
    do {
        Poll_input();
    } while (Mouse_K == buttons && !Has_passed(deadline));
}
