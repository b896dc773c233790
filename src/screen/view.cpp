/*
 * Works out which part of the picture the main and the magnified view show, where the bar between
 * them stands, and which picture point the mouse is on. The separator's proportion and the zoom
 * factor give the bar's position, that gives the magnifier's size, and the size bounds its offset.
 * `Follow_view_change` comes last, because the limits and the paintbrush position derive from all
 * of these. The spare picture has a set of settings of its own, which is exchanged with the main
 * one's. Nothing is drawn here.
 */
#include "screen/view.h"

#include "core/arithmetic.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/operation_state.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

int Main_offset_X = 0, Main_offset_Y = 0;
bool Main_magnifier_mode = false;
int Main_magnifier_factor = Default_magnifier_factor;
int Main_magnifier_offset_X = 0, Main_magnifier_offset_Y = 0;
// In picture pixels. The height is rounded up, so its last row may be partly behind the menu.
int Main_magnifier_width = 0, Main_magnifier_height = 0;
float Main_separator_proportion = Default_separator_proportion;
int Main_separator_position = 0;
// The screen column where the magnified view begins. The bar fills the columns from
// `Main_separator_position` up to it.
int Main_X_zoom = 0;
// Limits are picture coordinates and inclusive. The right and bottom ones stop at the picture's
// edge, while the `visible` ones below go on to the edge of the view.
int Limit_left = 0, Limit_top = 0, Limit_right = 0, Limit_bottom = 0;
int Limit_visible_right = 0, Limit_visible_bottom = 0;
// Renewed only while the magnifier is on; otherwise they keep their last values.
int Limit_left_zoom = 0, Limit_top_zoom = 0, Limit_right_zoom = 0, Limit_bottom_zoom = 0;
int Limit_visible_right_zoom = 0, Limit_visible_bottom_zoom = 0;
int Paintbrush_X = 0, Paintbrush_Y = 0;
// Goes from free to undecided when Shift is found down, and to an axis at the first move.
// `Hold_to_axis` does not end it when Shift is let go: it lasts until something sets it free.
Axis_lock Snap_axis = Axis_lock::Free;

namespace {

/// What the rest of a view is computed from.
struct View_settings {
    Point offset;
    bool magnifier_mode = false;
    Point magnifier_offset;
    int magnifier_factor = Default_magnifier_factor;
    float separator_proportion = Default_separator_proportion;
};

// Holds settings alone; `Swap_views` computes the sizes and limits again from them.
View_settings Spare_view;

Point Snap_axis_origin;  ///< Where Shift was pressed.

View_settings Main_view_settings()
{
    return {Main_offset(), Main_magnifier_mode, Magnifier_offset(), Main_magnifier_factor, Main_separator_proportion};
}

void Scroll_main_view_to(Point offset, int view_width)
{
    Main_offset_X = Clamp_offset(offset.x, view_width, Main_image_width);
    Main_offset_Y = Clamp_offset(offset.y, Menu_Y, Main_image_height);
}

Point Half_magnifier_size()
{
    return {Main_magnifier_width / 2, Main_magnifier_height / 2};
}

/// Along one axis: moves an offset as little as it takes for the view to show a stretch, or at least its start.
int Offset_showing(int offset, int view_length, int start, int length)
{
    // For a view of 100 and a stretch of 40 from 150, an offset of 60 becomes 90, 120 stays, and
    // 200 becomes 150.
    return offset > start ? start : std::max(offset, start + length - view_length);
}

int Snap_to_grid(int position, int step, int origin)
{
    // Rounds to the nearest grid line, a half going up: with a step of 8 from 0, 11 gives 8 and 12
    // gives 16. Division drops the fraction towards zero, so with an origin of 5 position 0 goes
    // to 5, not to -3. The step must not be 0.
    return origin + step * ((position + step / 2 - origin) / step);
}

Point Hold_to_axis(Point point)
{
    // These two give Shift a meaning of their own.
    if (Current_operation == Operation_id::Line || Current_operation == Operation_id::Rotate_brush) {
        Snap_axis = Axis_lock::Free;
        return point;
    }

    if (Snap_axis == Axis_lock::Free && (SDL_GetModState() & KMOD_SHIFT) != 0) {
        Snap_axis = Axis_lock::Undecided;
        Snap_axis_origin = point;
    }
    if (Snap_axis == Axis_lock::Undecided && point != Snap_axis_origin) {
        const Point moved = point - Snap_axis_origin;
        // The longer part of the first move decides, and a tie goes to vertical: 3,-2 holds y,
        // while 2,2 holds x.
        Snap_axis = std::abs(moved.x) > std::abs(moved.y) ? Axis_lock::Horizontal : Axis_lock::Vertical;
    }

    if (Snap_axis == Axis_lock::Horizontal) point.y = Snap_axis_origin.y;
    if (Snap_axis == Axis_lock::Vertical) point.x = Snap_axis_origin.x;
    return point;
}

}  // namespace

Rect Main_view_area()
{
    return {0, 0, Main_magnifier_mode ? Main_separator_position : Screen_width, Menu_Y};
}

Rect Magnified_view_area()
{
    return Main_magnifier_mode ? Rect{Main_X_zoom, 0, Screen_width - Main_X_zoom, Menu_Y} : Rect{};
}

bool Is_over_separator(int x)
{
    // The bar's first column belongs to it and `Main_X_zoom` does not, so no column counts as both
    // bar and magnifier.
    return Main_magnifier_mode && x >= Main_separator_position && x < Main_X_zoom;
}

bool Is_over_magnifier(int x)
{
    return Main_magnifier_mode && x >= Main_X_zoom;
}

Rect Magnified(Rect area)
{
    // The result is in screen pixels and is not clipped. With factor 4, `Main_X_zoom` 200 and the
    // magnifier at 10,10, an area 2 by 1 at 12,11 becomes 8 by 4 at 208,4.
    const int factor = Main_magnifier_factor;
    const Point corner = area.origin() - Magnifier_offset();
    return {Main_X_zoom + corner.x * factor, corner.y * factor, area.width * factor, area.height * factor};
}

Point Picture_point_at(Point screen_point)
{
    // Points on the bar are counted with the main view, and the result may lie outside the
    // picture. In the magnified view each block of screen pixels gives one point: with factor 4,
    // `Main_X_zoom` 200 and the magnifier at 10,10, screen point 211,7 gives 12,11.
    if (!Is_over_magnifier(screen_point.x)) return Main_offset() + screen_point;
    const int factor = Main_magnifier_factor;
    return Magnifier_offset() + Point{(screen_point.x - Main_X_zoom) / factor, screen_point.y / factor};
}

void Compute_separator_position()
{
    const int factor = Main_magnifier_factor;
    const int bar_width = Separator_width * Menu_factor_X;
    const int wanted = Round_float_to_short(static_cast<float>(Screen_width) * Main_separator_proportion);
    // Keeps the magnified view a whole number of picture pixels wide: on 320 columns with factor
    // 4, a wish for 199 gives 200. The loops below move by whole factors and so preserve this.
    int x_zoom = Screen_width - factor * ((Screen_width + factor / 2 - wanted) / factor);

    // The main view must be able to show all that is magnified, but the magnified view needs more than three pixels.
    while ((factor + 1) * (x_zoom - bar_width) < Screen_width - bar_width) x_zoom += factor;
    while (x_zoom >= Screen_width - 3 * factor) x_zoom -= factor;

    Main_X_zoom = x_zoom;
    Main_separator_position = x_zoom - bar_width;
}

void Compute_magnifier_size()
{
    Compute_separator_position();
    Main_magnifier_width = (Screen_width - Main_X_zoom) / Main_magnifier_factor;
    Main_magnifier_height = Divide_rounding_up(Menu_Y, Main_magnifier_factor);
    // The offset is clamped again, because the limits it must respect depend on the size just
    // found.
    Move_magnifier_to(Magnifier_offset());
}

Point Clamp_magnifier_offsets(Point offset)
{
    if (!Main_magnifier_mode) return offset;

    // When the menu hides half of the last row or more, one more step down brings the picture's last row out.
    const int hidden_rows = Main_magnifier_height * Main_magnifier_factor - Menu_Y;
    // With 200 lines above the menu, factor 6 gives 34 rows that need 204 lines. The 4 hidden ones
    // are at least half a row, so 33 rows count as clear. Factor 8 gives 25 rows and hides
    // nothing.
    const int clear_height = Main_magnifier_height - (hidden_rows >= Main_magnifier_factor / 2 ? 1 : 0);
    return {Clamp_offset(offset.x, Main_magnifier_width, Main_image_width),
            Clamp_offset(offset.y, clear_height, Main_image_height)};
}

void Move_magnifier_to(Point offset)
{
    offset = Clamp_magnifier_offsets(offset);
    Main_magnifier_offset_X = offset.x;
    Main_magnifier_offset_Y = offset.y;
}

void Compute_view_limits()
{
    const Rect view = Rect_at(Main_offset(), Main_view_area().size());
    Limit_left = view.x;
    Limit_top = view.y;
    Limit_visible_right = view.right();
    Limit_visible_bottom = view.bottom();
    // For a picture 100 wide in a view 320 wide at offset 0, this is 99 while
    // `Limit_visible_right` is 319.
    Limit_right = std::min(view.right(), Main_image_width - 1);
    Limit_bottom = std::min(view.bottom(), Main_image_height - 1);
    if (!Main_magnifier_mode) return;

    const Rect zoom = Rect_at(Magnifier_offset(), {Main_magnifier_width, Main_magnifier_height});
    Limit_left_zoom = zoom.x;
    Limit_top_zoom = zoom.y;
    Limit_visible_right_zoom = zoom.right();
    Limit_visible_bottom_zoom = zoom.bottom();
    Limit_right_zoom = std::min(zoom.right(), Main_image_width - 1);
    Limit_bottom_zoom = std::min(zoom.bottom(), Main_image_height - 1);
}

void Center_view_on_magnifier()
{
    const Point middle = Magnifier_offset() + Half_magnifier_size();
    Scroll_main_view_to(middle - Point{Main_separator_position / 2, Menu_Y / 2}, Main_separator_position);
}

void Keep_magnifier_in_view(Point point)
{
    // This offset would leave the point right under the mouse in the main view. It is then moved
    // just far enough to bring the magnified area into sight.
    const Point wanted = point - Mouse_position();
    Scroll_main_view_to(
        {Offset_showing(wanted.x, Main_separator_position, Main_magnifier_offset_X, Main_magnifier_width),
         Offset_showing(wanted.y, Menu_Y, Main_magnifier_offset_Y, Main_magnifier_height)},
        Main_separator_position);
}

void Set_magnifier_factor(int index, bool keep_pointed)
{
    const bool pointed = keep_pointed && Main_magnifier_mode && !Cursor_in_menu;
    const bool pointed_in_magnifier = pointed && Is_over_magnifier(Mouse_X);
    // Taken before the factor changes, since it depends on the old factor and bar position.
    const Point anchor = pointed ? Picture_point_at(Mouse_position()) : Magnifier_offset() + Half_magnifier_size();

    const int factor = Main_magnifier_factor = ZOOM_FACTOR[index];
    Compute_magnifier_size();

    if (Main_magnifier_mode) {
        // Uses the new factor and bar position. With the mouse 40 columns into the magnifier at
        // offset 10, factor 4 points at 20. At factor 8 the mouse is 5 pixels in, so the offset
        // becomes 15 and 20 stays under it.
        const Point under_pointer{(Mouse_X - Main_X_zoom) / factor, Mouse_Y / factor};
        Move_magnifier_to(anchor - (pointed_in_magnifier ? under_pointer : Half_magnifier_size()));
        // A point chosen in the main view is centred in the magnifier and stays under the mouse
        // where the clamping allows. In the other cases the main view centres on the magnifier.
        if (pointed && !pointed_in_magnifier) {
            Keep_magnifier_in_view(anchor);
        } else {
            Center_view_on_magnifier();
        }
    }
    Follow_view_change();
}

void Update_paintbrush_position()
{
    Point point = Picture_point_at(Mouse_position());
    if (Snap_mode) {
        point = {Snap_to_grid(point.x, Snap_width, Snap_offset_X), Snap_to_grid(point.y, Snap_height, Snap_offset_Y)};
    }
    // Comes after the grid, so that the axis is held at a snapped position.
    point = Hold_to_axis(point);
    Paintbrush_X = point.x;
    Paintbrush_Y = point.y;
}

void Follow_view_change()
{
    Compute_view_limits();
    Update_paintbrush_position();
}

void Fit_views_to_screen()
{
    Reset_spare_view();
    Compute_magnifier_size();
    if (Main_magnifier_mode) {
        Center_view_on_magnifier();
    } else {
        Scroll_main_view_to(Main_offset(), Screen_width);
    }
    Follow_view_change();
}

void Scroll_views_to_fill_screen()
{
    // Clamps with the full screen height in place of `Menu_Y`, for both pictures. The limits are
    // not renewed here.
    Main_offset_Y = Clamp_offset(Main_offset_Y, Screen_height, Main_image_height);
    Spare_view.offset.y = Clamp_offset(Spare_view.offset.y, Screen_height, Spare_image_height);
}

void Reset_view()
{
    Main_offset_X = Main_offset_Y = 0;
    // Must be off before the limits are computed, so that they span the full screen width. The
    // factor and the separator's proportion are kept.
    Main_magnifier_mode = false;
    Follow_view_change();
}

void Copy_view_settings_to_spare()
{
    // Offsets that suit one picture may lie outside another, so they are shared only between
    // pictures of equal size.
    if (Main_image_size() == Spare_image_size()) Spare_view = Main_view_settings();
}

void Reset_spare_view()
{
    Spare_view.offset = {};
    Spare_view.magnifier_mode = false;
}

void Swap_views()
{
    const View_settings view = std::exchange(Spare_view, Main_view_settings());
    Main_magnifier_mode = view.magnifier_mode;
    Main_magnifier_offset_X = view.magnifier_offset.x;
    Main_magnifier_offset_Y = view.magnifier_offset.y;
    Main_magnifier_factor = view.magnifier_factor;
    Main_separator_proportion = view.separator_proportion;
    // The values above are stored unclamped. This clamps the magnifier's offset to
    // `Main_image_width` and `Main_image_height`, which must already be those of the picture
    // coming in.
    Compute_magnifier_size();

    // The menu, or the picture itself, may have changed size while this view was put by.
    Scroll_main_view_to(view.offset, Main_view_area().width);
    Follow_view_change();
}
