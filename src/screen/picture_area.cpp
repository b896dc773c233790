/*
 * Shows the picture and everything laid over it in the normal view and, when the magnifier is on,
 * in the magnified view. Callers pass picture coordinates; each view converts them to screen
 * pixels, clips them to its own area and marks what changed for update. Drawing in the magnified
 * view overwrites the grid's dots, so the grid is drawn again after it. Inverted areas and brush
 * previews exist on the screen alone: the first vanish when inverted again, the second when
 * `Main_visible_image` is redrawn over them.
 */
#include "screen/picture_area.h"

#include "core/arithmetic.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/menu_colors.h"
#include "screen/view.h"

#include <array>
#include <cstdlib>

namespace {

/// The screen pixels at which each view shows an area of the picture.
Rect In_main_view(Rect area)
{
    return Intersection(Rect_at(area.origin() - Main_offset(), area.size()), Main_view_area());
}

Rect In_magnified_view(Rect area)
{
    return Intersection(Magnified(area), Magnified_view_area());
}

/// These draw a bitmap that lies at `corner` in the picture, as far as it is inside `clip`, and return where.
Rect Show_in_main_view(Const_block_view bitmap, Point corner, Rect clip, Bitmap_style style)
{
    return Display_bitmap(bitmap, corner - Main_offset(), {1, 1}, In_main_view(clip), style);
}

Rect Show_in_magnified_view(Const_block_view bitmap, Point corner, Rect clip, Bitmap_style style)
{
    const Size cell{Main_magnifier_factor, Main_magnifier_factor};
    const Rect area =
        Display_bitmap(bitmap, Magnified(Rect_at(corner, {})).origin(), cell, In_magnified_view(clip), style);
    // The grid is held to the picture, so no dots fall on the background around it.
    Draw_magnifier_grid(Intersection(area, Magnified(Picture_bounds())));
    return area;
}

void Show_in_both_views(Const_block_view bitmap, Point corner, Rect clip, Bitmap_style style)
{
    Add_dirty_rectangle(Show_in_main_view(bitmap, corner, clip, style));
    if (Main_magnifier_mode) Add_dirty_rectangle(Show_in_magnified_view(bitmap, corner, clip, style));
}

/// Fills what the picture, shown from the view's top-left corner on, leaves free to its right and below it.
void Fill_background(Rect view, Size picture)
{
    const Color color = Main_page().transparent_color;
    // The right strip has the view's full height and the lower one just the picture's width, so
    // the corner is filled once. `picture` is the size of the part drawn, which cannot exceed the
    // view.
    Block({view.x + picture.width, view.y, view.width - picture.width, view.height}, color);
    Block({view.x, view.y + picture.height, picture.width, view.height - picture.height}, color);
}

/// Along one axis, how many screen pixels lie between `position` in the magnified view and the next grid line.
/// A line runs along the last screen pixel of each cell of the grid.
int Distance_to_grid_line(int position, int magnifier_offset, int grid_step, int grid_origin)
{
    const int factor = Main_magnifier_factor;
    // With a factor of 4, a step of 8 and no offsets, position 0 gives -1 modulo 32 = 31, the last
    // pixel of the eighth cell, and position 32 leads on to 63. The operand is often negative,
    // where a plain % would not give a distance.
    return Modulo((grid_origin - magnifier_offset) * factor - 1 - position, grid_step * factor);
}

/// The dots take their colour from the corner of their magnified pixel, where no earlier dot can be.
void Xor_magnifier_grid_row(Point start, int count)
{
    const int factor = Main_magnifier_factor;
    // Finds the left edge of the magnified pixel that holds the start, as a clipped area may begin
    // in the middle of one.
    int corner_x = start.x - (start.x - Main_X_zoom) % factor;
    // Dots fall on odd screen columns whatever the area's start: 10 and 11 both begin at 11. A
    // partial redraw thus meets the dots already there.
    for (int x = start.x | 1; x < start.x + count; x += 2) {
        if (x >= corner_x + factor) corner_x += factor;
        Pixel(x, start.y, Read_pixel(corner_x, start.y - factor + 1) ^ Config.Grid_XOR_color);
    }
}

void Xor_magnifier_grid_column(Point start, int count)
{
    // Odd screen rows, for the same reason as in the grid's rows.
    for (int y = start.y | 1; y < start.y + count; y += 2) {
        Pixel(start.x, y, Read_pixel(start.x - 1, y) ^ Config.Grid_XOR_color);
    }
}

void Invert_in_magnified_view(Rect area)
{
    const Rect on_screen = In_magnified_view(area);
    Invert_block(on_screen);
    Add_dirty_rectangle(on_screen);
}

}  // namespace

void Redraw_picture_area()
{
    const Const_block_view picture = Main_visible_image.view();
    // The picture is drawn while the argument is evaluated, and the size of the part that showed
    // tells how much background is left to fill.
    Fill_background(Main_view_area(), Show_in_main_view(picture, {}, Picture_bounds(), {}).size());
    if (Main_magnifier_mode) {
        Draw_magnifier_separator();
        Fill_background(Magnified_view_area(), Show_in_magnified_view(picture, {}, Picture_bounds(), {}).size());
    }
    // The limits lie just outside the picture, so they have to come after the background, which
    // would cover them.
    if (Config.Draw_limits) Draw_picture_limits();
    Add_dirty_rectangle({0, 0, Screen_width, Menu_Y});
}

void Draw_magnifier_separator()
{
    const auto draw_rows = [](int top, int height, const std::array<Color, Separator_width>& colors) {
        // A single row of colours is stretched: each becomes one menu unit wide and as high as the
        // section.
        Display_block({colors.data(), Separator_width, 1}, {Main_separator_position, top}, {Menu_factor_X, height});
    };
    const int edge = Menu_factor_Y;
    draw_rows(0, edge, {MC_Black, MC_White, MC_White, MC_White, MC_Light, MC_Black});
    draw_rows(edge, Menu_Y - 2 * edge, {MC_Black, MC_White, MC_Light, MC_Light, MC_Dark, MC_Black});
    draw_rows(Menu_Y - edge, edge, {MC_Black, MC_Light, MC_Dark, MC_Dark, MC_Dark, MC_Black});
    Add_dirty_rectangle({Main_separator_position, 0, Separator_width * Menu_factor_X, Menu_Y});
}

void Draw_picture_limits()
{
    // The pattern depends on picture coordinates, so the dots keep their place on the picture when
    // the view scrolls.
    const auto dot_color = [](int along) { return (Main_image_height + along) % 2 != 0 ? MC_White : MC_Black; };
    const Rect limits = View_limits();
    const bool bottom_shows = Main_image_height < Menu_Y;

    if (Main_image_width < Main_view_area().width) {
        // The extra pixel fills the corner where the right and the bottom edge meet.
        const Rect edge{Main_image_width, limits.y, 1, limits.height + (bottom_shows ? 1 : 0)};
        for (int y = edge.y; y <= edge.bottom(); ++y) Pixel_preview(edge.x, y, dot_color(y));
        Add_dirty_rectangle(In_main_view(edge));
    }
    if (bottom_shows) {
        const Rect edge{limits.x, Main_image_height, limits.width, 1};
        for (int x = edge.x; x <= edge.right(); ++x) Pixel_preview(x, edge.y, dot_color(x));
        Add_dirty_rectangle(In_main_view(edge));
    }
}

void Pixel_preview(int x, int y, Color color)
{
    // Every painted pixel comes through here, so the common cases are settled by comparisons alone.
    const Point on_screen = Point{x, y} - Main_offset();
    // Just the far edges are tested, so the point must not lie left of or above the view's corner.
    if (on_screen.y < Menu_Y && (!Main_magnifier_mode || on_screen.x < Main_separator_position)) {
        Pixel(on_screen.x, on_screen.y, color);
    }
    // These limits are picture coordinates, and the last visible column and row are included.
    if (Main_magnifier_mode && x >= Limit_left_zoom && x <= Limit_visible_right_zoom && y >= Limit_top_zoom &&
        y <= Limit_visible_bottom_zoom) {
        Block(In_magnified_view({x, y, 1, 1}), color);
    }
}

void Refresh_screen_area(Rect area)
{
    // A drag to the left or upwards gives negative sizes, which are turned round here: x = 10 with
    // a width of -4 becomes x = 6 with a width of 4.
    area = {area.x + std::min(area.width, 0), area.y + std::min(area.height, 0), std::abs(area.width),
            std::abs(area.height)};
    Add_dirty_rectangle(In_main_view(area));
    if (!Main_magnifier_mode) return;

    const Rect magnified = In_magnified_view(Intersection(area, Picture_bounds()));
    // Painting single pixels covers the dots of the grid, so they are restored before the area is
    // marked.
    Draw_magnifier_grid(magnified);
    Add_dirty_rectangle(magnified);
}

void Draw_magnifier_grid(Rect area)
{
    if (!Show_grid) return;
    area = Intersection(area, Magnified_view_area());
    if (area.empty()) return;

    const int factor = Main_magnifier_factor;
    // The magnified view begins at the top of the screen, so y serves as the position directly,
    // while x below first has to lose `Main_X_zoom`.
    const int first_y = area.y + Distance_to_grid_line(area.y, Main_magnifier_offset_Y, Snap_height, Snap_offset_Y);
    for (int y = first_y; y <= area.bottom(); y += factor * Snap_height) {
        Xor_magnifier_grid_row({area.x, y}, area.width);
    }

    const int first_x =
        area.x + Distance_to_grid_line(area.x - Main_X_zoom, Main_magnifier_offset_X, Snap_width, Snap_offset_X);
    for (int x = first_x; x <= area.right(); x += factor * Snap_width) {
        Xor_magnifier_grid_column({x, area.y}, area.height);
    }
}

void Invert_picture_area(Rect area)
{
    // A second call with the same area restores the pixels, provided the view has not moved in
    // between.
    Invert_block(In_main_view(area));
    Add_dirty_rectangle(In_main_view(area));
    if (Main_magnifier_mode) Invert_in_magnified_view(area);
}

void Magnifier_horizontal_XOR_line(Point start, int length)
{
    Invert_in_magnified_view(Rect_at(start, {length, 1}));
}

void Magnifier_vertical_XOR_line(Point start, int length)
{
    Invert_in_magnified_view(Rect_at(start, {1, length}));
}

void Display_cut_out(Const_block_view bitmap, Point corner, Color transparent)
{
    // The bitmap's own rectangle is the clip here, so unlike a brush it is not held to
    // `View_limits`.
    Show_in_both_views(bitmap, corner, Rect_at(corner, bitmap.size()), {Bitmap_style::Kind::Cut_out, transparent});
}

void Display_brush_color(Const_block_view brush, Point corner, Color transparent)
{
    Show_in_both_views(brush, corner, View_limits(), {Bitmap_style::Kind::Cut_out, transparent});
}

void Display_brush_mono(Const_block_view brush, Point corner, Color transparent, Color color)
{
    Show_in_both_views(brush, corner, View_limits(), {Bitmap_style::Kind::Silhouette, transparent, color});
}

void Clear_brush(Rect area)
{
    // The whole picture is passed with its corner at the origin, and the clip alone selects the
    // part that is drawn again.
    Show_in_both_views(Main_visible_image.view(), {}, Intersection(area, View_limits()), {});
}
