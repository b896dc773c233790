/*
 * Lets the user drag the bar between the normal and the magnified view. During the drag just an
 * inverted outline moves, while the proportion and the position are updated; the magnifier's size,
 * view and limits are recomputed and the picture area redrawn once, after the buttons are
 * released.
 */
#include "screen/menu/separator.h"

#include "core/scoped.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/picture_area.h"
#include "screen/view.h"

namespace {

Rect Separator_area()
{
    return {Main_separator_position, 0, Main_X_zoom - Main_separator_position, Menu_Y};
}

void Invert_sides(Rect area)
{
    Vertical_XOR_line(area.origin(), area.height);
    Vertical_XOR_line({area.right(), area.y}, area.height);
    Add_dirty_rectangle(area);
}

/// Moves an outline of the separator with the pointer. The cursor is erased before and after.
void Track_separator()
{
    const Scoped_value shape(Cursor_shape, Cursor_kind::Separator);
    // Keeps the distance between the pointer and the bar's right edge, so the bar does not jump
    // when it is grabbed.
    const int grip = Main_X_zoom - Mouse_X;
    Rect outline = Separator_area();
    Invert_sides(outline);
    Draw_mouse_cursor();

    for (int last_x = Mouse_X; Mouse_K != No_button; Poll_input()) {
        if (Mouse_X == last_x) continue;
        last_x = Mouse_X;

        const Cursor_lifted lifted;
        Main_separator_proportion = static_cast<float>(Mouse_X + grip) / static_cast<float>(Screen_width);
        Compute_separator_position();
        // Inverting the old outline a second time restores the pixels under it, so `outline` may
        // change only after this.
        Invert_sides(outline);
        outline = Separator_area();
        Invert_sides(outline);
    }

    Erase_mouse_cursor();
    Invert_sides(outline);
}

}  // namespace

void Drag_magnifier_separator()
{
    const Cursor_lifted lifted;
    Track_separator();
    Compute_magnifier_size();
    Center_view_on_magnifier();
    Compute_view_limits();
    Redraw_picture_area();
}
