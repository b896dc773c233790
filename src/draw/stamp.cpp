#include "draw/stamp.h"

#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/color_cache.h"
#include "draw/effects.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "screen/input.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <utility>

bool Smear_start = true;

namespace {

/// The cells of the paintbrush for which the previous stamp lifted pixels into `Smear_brush`.
Rect Smear_covered;

/// The current paintbrush, laid on the picture.
struct Stamp {
    Const_block_view cells;
    Color transparent;
    Point corner;

    Rect area() const { return Rect_at(corner, cells.size()); }
};

Stamp Stamp_at(Point handle)
{
    if (Is_brush_shape(Paintbrush_shape)) {
        return {Brush.view(), Back_color, handle - Point{Brush_offset_X, Brush_offset_Y}};
    }
    return {Paintbrush_cells(), 0, handle - Point{Paintbrush_offset_X, Paintbrush_offset_Y}};
}

/// Paints the opaque cells that lie in `area` with `color_of(cell)`.
void Paint_cells(const Stamp& stamp, Rect area, auto&& color_of)
{
    const Const_block_view cells = stamp.cells.part(Rect_at(area.origin() - stamp.corner, area.size()));
    const Const_block_view layer = Current_layer().part(area);
    // The stamps of a line cover each other for the most part, and without an effect that changes nothing.
    const bool plain = Effect_function == No_effect;
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            const Color cell = cells.at(x, y);
            if (cell == stamp.transparent || (plain && layer.at(x, y) == color_of(cell))) continue;
            Display_pixel(area.x + x, area.y + y, color_of(cell));
        }
    }
}

/// Puts down under each cell what the previous stamp found there, and lifts what this one finds.
void Smear(const Stamp& stamp, Rect area)
{
    const Rect loaded = Smear_start ? Rect{} : Smear_covered;
    Smear_covered = Rect_at(area.origin() - stamp.corner, area.size());
    Smear_start = false;

    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) {
            const Point cell = Point{x, y} - stamp.corner;
            const Color carried = std::exchange(Smear_brush.at(cell.x, cell.y), Fetch_visible_pixel(x, y));
            if (stamp.cells.at(cell.x, cell.y) != stamp.transparent && loaded.contains(cell)) {
                Display_pixel(x, y, carried);
            }
        }
    }
}

void Erase_point_marker()
{
    Pixel_figure_clear_preview(Paintbrush_position());
    Refresh_screen_area(Rect_at(Paintbrush_position(), {1, 1}));
}

}  // namespace

void Apply_paintbrush(Point at, Color color)
{
    if (Paintbrush_shape == Paintbrush_kind::None) return;
    if (Paintbrush_shape == Paintbrush_kind::Point) return Preview_point(Paintbrush_position(), color);

    const Color_cache_scope cache;
    const Stamp stamp = Stamp_at(at);
    const Rect area = Intersection(stamp.area(), View_limits());
    const bool left_button = Shade_table == &Shade_table_left;
    const bool colored = Paintbrush_shape == Paintbrush_kind::Color_brush;

    if (Smear_mode && left_button) {
        // Out of sight the colour brush keeps what it carries, while the others lose it.
        if (!colored || !area.empty()) Smear(stamp, area);
    } else if (area.empty()) {
        return;
    } else if (colored && left_button) {
        Paint_cells(stamp, area, [](Color cell) { return cell; });
    } else {
        Paint_cells(stamp, area, [color](Color) { return color; });
    }
    Refresh_screen_area(area);
}

void Preview_paintbrush(Point at)
{
    if (Mouse_K != No_button) return;

    const Stamp stamp = Stamp_at(at);
    switch (Paintbrush_shape) {
    case Paintbrush_kind::None: return;
    case Paintbrush_kind::Point: return Preview_point(Paintbrush_position(), Fore_color);
    case Paintbrush_kind::Color_brush: return Display_brush_color(stamp.cells, stamp.corner, stamp.transparent);
    default: return Display_brush_mono(stamp.cells, stamp.corner, stamp.transparent, Fore_color);
    }
}

void Erase_paintbrush_preview(Point at)
{
    if (Mouse_K != No_button) return;
    if (Paintbrush_shape == Paintbrush_kind::Point) return Erase_point_marker();
    Clear_brush(Stamp_at(at).area());
}
