/*
 * Steps the drawing colours, scrolls the two views, changes the zoom and resizes the paintbrush on
 * request. An action works out its new value from the current state, changes that state with the
 * cursor lifted, then refreshes what shows it. Scrolls and steps that would lead nowhere return
 * before the cursor is touched.
 */
#include "screen/shortcut_actions.h"

#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>

namespace {

// The cast is what wraps the palette round: 256 comes out as 0, and -1 as 255.
void Change_fore_color(int color)
{
    const Cursor_lifted lifted;
    Select_fore_color(static_cast<Color>(color));
}

void Change_back_color(int color)
{
    const Cursor_lifted lifted;
    Select_back_color(static_cast<Color>(color));
}

// The view limits and the paintbrush position derive from the offsets, so they are brought up to
// date before anything is drawn. The caller holds the cursor lifted.
void Show_scrolled_views()
{
    Follow_view_change();
    Redraw_picture_area();
}

/// `sign` is 1 or -1.
Size Next_paintbrush_size(int sign)
{
    // A shape with a middle pixel goes from an odd width to the next odd one: 5 grows to 7. From 4
    // it moves by one to 5, and by two after that. The width alone decides the step for both
    // sides.
    const int step = Has_middle_pixel(Paintbrush_shape) && Paintbrush_width % 2 != 0 ? 2 * sign : sign;
    return Size_for_shape(Paintbrush_shape, {Paintbrush_width + step, Paintbrush_height + step});
}

void Step_paintbrush_size(int sign, int last_side)
{
    if (!Is_built_in_shape(Paintbrush_shape)) return;
    // Both sides must be at the limit to stop here; with one side short of it the step still goes
    // ahead.
    if (Paintbrush_width == last_side && Paintbrush_height == last_side) return;

    const Cursor_lifted lifted;
    Resize_paintbrush_shape(Next_paintbrush_size(sign));
    Refresh_paintbrush_button_icon();
}

}  // namespace

void Shortcut_fore_color_next()
{
    Change_fore_color(Fore_color + 1);
}

void Shortcut_fore_color_previous()
{
    Change_fore_color(Fore_color - 1);
}

void Shortcut_back_color_next()
{
    Change_back_color(Back_color + 1);
}

void Shortcut_back_color_previous()
{
    Change_back_color(Back_color - 1);
}

void Shortcut_fore_color_shade_previous()
{
    Change_fore_color(Shade_table_left[Fore_color]);
}

void Shortcut_fore_color_shade_next()
{
    Change_fore_color(Shade_table_right[Fore_color]);
}

void Shortcut_back_color_shade_previous()
{
    Change_back_color(Shade_table_left[Back_color]);
}

void Shortcut_back_color_shade_next()
{
    Change_back_color(Shade_table_right[Back_color]);
}

void Shortcut_scroll_picture(Point shift)
{
    const Point offset{Clamp_offset(Main_offset_X + shift.x, Screen_width, Main_image_width),
                       Clamp_offset(Main_offset_Y + shift.y, Menu_Y, Main_image_height)};
    // At the picture's edge the clamped offset equals the old one, and a redraw would show nothing
    // new.
    if (offset == Main_offset()) return;

    const Cursor_lifted lifted;
    Main_offset_X = offset.x;
    Main_offset_Y = offset.y;
    Show_scrolled_views();
}

void Shortcut_scroll_magnifier(Point shift)
{
    const Point offset = Clamp_magnifier_offsets(Magnifier_offset() + shift);
    if (offset == Magnifier_offset()) return;

    const Cursor_lifted lifted;
    Move_magnifier_to(offset);
    // The main view follows the magnifier, so this needs the offset that was just set.
    Center_view_on_magnifier();
    Show_scrolled_views();
}

void Shortcut_zoom_set(int index)
{
    if (index < 0) {
        const Cursor_lifted lifted;
        if (Main_magnifier_mode) Release_menu_button(Menu_button_id::Magnifier);
        return;
    }
    {
        // The block ends the lift before the button is pressed below. The factor is set first, so
        // the magnifier opens with it.
        const Cursor_lifted lifted;
        Set_magnifier_factor(index, true);
        Redraw_picture_area();
    }
    if (!Main_magnifier_mode) Press_menu_button(Menu_button_id::Magnifier, Left_button);
}

void Shortcut_zoom_step(int steps)
{
    // A step past either end of the table is dropped, not shortened: from entry 2, three steps
    // down give -1 and change nothing.
    const auto index = std::ranges::find(ZOOM_FACTOR, Main_magnifier_factor) - ZOOM_FACTOR.begin() + steps;
    if (index < 0 || index >= std::ssize(ZOOM_FACTOR)) return;

    const Cursor_lifted lifted;
    Set_magnifier_factor(static_cast<int>(index), true);
    if (Main_magnifier_mode) Redraw_picture_area();
}

void Shortcut_grow_paintbrush()
{
    Step_paintbrush_size(1, Max_paintbrush_side);
}

void Shortcut_shrink_paintbrush()
{
    Step_paintbrush_size(-1, 1);
}
