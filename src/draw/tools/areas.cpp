/*
 * Fills, recolours and scrolls the picture for the tools that change whole areas. Fill and
 * replacement are done within a single press, which is then swallowed. A scroll lasts from press
 * to release: the press takes the undo step and pushes the state, a move works out the whole shift
 * anew from the starting point, and the release pops the state and restores the cursor.
 */
#include "draw/tools/areas.h"

#include "core/arithmetic.h"
#include "core/picture/compositing.h"
#include "draw/fills.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>
#include <utility>

namespace {

/// Five values of the stack.
struct Scroll {
    Point start;
    Point end;
    int button = 0;

    Point shift() const
    {
        // A drag over exactly the width or height of the picture counts as no shift.
        return {Modulo(end.x - start.x, Main_image_width), Modulo(end.y - start.y, Main_image_height)};
    }
};

bool Cursor_hidden_before_scroll = false;

void Flood(Mouse_button button)
{
    if (Try_rightclick_colorpick()) return;
    const Cursor_lifted lifted;
    Flood_fill_at_brush(Take_color(button));
    Finish_modification();
    Swallow_press();
}

void Replace(Mouse_button button)
{
    // The order matters: a click that picks a colour must not use up an undo step.
    if (Try_rightclick_colorpick() || !Take_undo_step()) return;
    const Cursor_lifted lifted;
    Replace_color_under_brush(Color_of_buttons(button));
    Finish_modification();
    Swallow_press();
}

/// The undo step holds the layer as it was at the press, so shifts never add up.
void Shift_layer(int layer, Point shift)
{
    Scroll_image_with_wrap(Main_backups.older().layer(layer), Main_page().layer(layer), shift);
}

}  // namespace

void Fill_1_0()
{
    Flood(Left_button);
}

void Fill_2_0()
{
    Flood(Right_button);
}

void Replace_1_0()
{
    Replace(Left_button);
}

void Replace_2_0()
{
    Replace(Right_button);
}

void Scroll_12_0()
{
    Note_operation_origin();
    const Scroll scroll{Paintbrush_position(), Paintbrush_position(), Mouse_K};
    if (scroll.button == Left_button) {
        if (!Take_undo_step()) return;
    } else {
        if (!Take_undo_step(All_layers)) return;
        std::ranges::copy(Main_visible_image.pixels, Screen_backup);
    }
    Push_operation_state(scroll);
    Cursor_hidden_before_scroll = std::exchange(Cursor_hidden, true);
    Start_offset_readout();
}

void Scroll_12_5()
{
    Resumed<Scroll> scroll;
    // Both points of the state start at the press, so nothing is redrawn until the paintbrush
    // moves.
    if (std::exchange(scroll.end, Paintbrush_position()) == Paintbrush_position()) return;

    Show_relative_coordinates(scroll.start);
    if (scroll.button == Right_button) {
        // Only the composite follows the drag, however many layers there are.
        Scroll_image_with_wrap(Main_visible_image_backup.view(), Main_visible_image.view(), scroll.shift());
    } else {
        Shift_layer(Main_current_layer, scroll.shift());
        Refresh_visible_from_current_layer();
    }
    Redraw_picture_area();
}

void Scroll_0_5()
{
    const auto scroll = Pop_operation_state<Scroll>();
    if (scroll.button == Right_button) {
        // The drag has moved only the composite, so the layers themselves are shifted here, by the
        // last shift that the drag recorded. With the left button, the current layer already has
        // its final shift.
        for (int layer = 0; layer < Main_page().layer_count(); ++layer) Shift_layer(layer, scroll.shift());
        Rebuild_depth_buffer();
    }
    Cursor_hidden = Cursor_hidden_before_scroll;
    End_stroke();
}
