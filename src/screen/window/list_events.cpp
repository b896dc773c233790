/*
 * Lets presses and keys act on the lists of the top window. A press goes to a list's entry zone,
 * where it selects a line, or to its scroller, whose new position the list then follows. A key is
 * offered to the lists in turn until one can move its selection. A selection is the first visible
 * element plus the cursor line, so scrolling has to change both to keep the same element selected.
 */
#include "screen/window/list_events.h"

#include "core/clock.h"
#include "core/settings/config.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/window/events.h"
#include "screen/window/window.h"

#include <algorithm>
#include <utility>

namespace {

// Remembered between polls, to recognise a second click on the same list.
int Last_clicked_list = No_control;
Ticks Last_click_time = 0;

struct List_view {
    int first_visible;
    int cursor_line;
};

void Show_view(Window_list& list, List_view view)
{
    const Cursor_lifted lifted;
    list.first_visible = view.first_visible;
    list.cursor_line = view.cursor_line;
    Window_move_scroller(*list.scroller, view.first_visible);
    Window_redraw_list(list);
}

/// The selected element stays selected, in sight or not.
void Scroll_list(Window_list& list, int first_visible)
{
    first_visible = std::clamp(first_visible, 0, list.scroller->last_position());
    if (first_visible != list.first_visible) Show_view(list, {first_visible, list.selection() - first_visible});
}

int Click_line(Window_list& list, bool is_new_press)
{
    const int line = (Mouse_in_window().y - list.area.y) / Glyph_side;
    if (line >= list.filled_lines()) return No_control;

    const bool is_second_click = is_new_press && Last_clicked_list == list.number &&
                                 Ticks_since(Last_click_time) < static_cast<Ticks>(Config.Double_click_speed);
    Last_clicked_list = list.number;
    // Also renewed while the button is held on a filled line, so the double click time runs from
    // the last such poll and not from the start of the press.
    Last_click_time = Current_ticks();

    if (line == list.cursor_line) {
        if (!is_second_click) return No_control;
        Input_sticky_control = No_control;
        Top_window().result_value = list.selection();
        // A double click reports the entry zone, where a change of selection reports the list, so
        // the caller can tell the two apart.
        return list.entry_zone->number;
    }

    const Cursor_lifted lifted;
    // `exchange` stores the new line before the old one is redrawn, so the old one is drawn as no
    // longer selected.
    Window_redraw_list_line(list, std::exchange(list.cursor_line, line));
    Window_redraw_list_line(list, line);
    Top_window().result_value = list.selection();
    return list.number;
}

/// Nothing for a key that has nowhere to go.
std::optional<List_view> View_after_key(const Window_list& list, Key_code key)
{
    const int count = list.scroller->nb_elements;
    const int lines = list.scroller->nb_visibles;
    const int first = list.first_visible;
    const int cursor = list.cursor_line;
    const auto down_to = [&](int line) {
        return line < lines ? List_view{first, line} : List_view{first + line - lines + 1, lines - 1};
    };

    if (key == SDLK_HOME && (first != 0 || cursor != 0)) return List_view{0, 0};
    if (list.selection() > 0) {
        if (key == SDLK_UP) return cursor > 0 ? List_view{first, cursor - 1} : List_view{first - 1, 0};
        if (key == SDLK_PAGEUP) return List_view{cursor != 0 ? first : std::max(0, first - lines), 0};
    }
    if (list.selection() < count - 1) {
        if (key == SDLK_DOWN) return down_to(cursor + 1);
        if (key == SDLK_END) return down_to(count - first - 1);
        if (key == SDLK_PAGEDOWN) {
            const int bottom = std::min(count, lines) - 1;
            // The first press goes to the bottom line, later ones turn the page. For 25 elements
            // and 10 lines the view starts at 0, then 10, then 15, where the last page is full.
            return List_view{cursor != bottom ? first : std::min(first + lines, count - lines), bottom};
        }
    }
    return std::nullopt;
}

}  // namespace

int Follow_press_in_lists(int control, bool is_new_press)
{
    for (Window_list& list : Top_window().lists) {
        if (control == list.entry_zone->number) return Click_line(list, is_new_press);
        if (control == list.scroller->number) {
            // A held scroller is reported only when it has moved the list.
            if (list.scroller->position == list.first_visible) return No_control;
            Scroll_list(list, list.scroller->position);
        }
    }
    return control;
}

int Offer_key_to_lists()
{
    for (Window_list& list : Top_window().lists) {
        if (Key == Wheel_up_key) Scroll_list(list, list.first_visible - Wheel_step);
        if (Key == Wheel_down_key) Scroll_list(list, list.first_visible + Wheel_step);
        // A list that is already at its end gives nothing, which leaves the key to the next list.
        if (const auto view = View_after_key(list, Key)) {
            Key = No_key;
            Show_view(list, *view);
            Top_window().result_value = list.selection();
            return list.number;
        }
    }
    return No_control;
}
