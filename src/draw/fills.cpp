/*
 * Fills polygons, connected areas of one colour, and every pixel of a colour in the layer. A flood
 * fill first marks its area in a separate buffer as large as the view, then takes the undo step,
 * and only then paints through the marks. Polygon and flood fills paint with feedback suspended
 * and the colour cache open, whereas replacing a colour writes straight to the layer.
 */
#include "draw/fills.h"

#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/scoped.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/color_cache.h"
#include "draw/pixels.h"
#include "draw/tracers.h"
#include "screen/cursor.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>
#include <vector>

namespace {

/// Until the end of its scope the effects read the layer as it was before the change, so that what a fill paints
/// depends neither on the order of its pixels nor on how often it passes over them.
auto Suspend_feedback()
{
    // The caller must keep the returned guard in a variable, or feedback is back before the first
    // pixel is painted.
    Point_feedback_screen(false);
    return At_scope_exit([] { Point_feedback_screen(Config.FX_feedback); });
}

/// Marks the whole run of candidates that a candidate belongs to.
Row_span Reach_run(Block_view marks, Point point)
{
    const std::span<Color> row = marks.row(point.y);
    Row_span run{point.y, point.x, point.x};
    while (run.left > 0 && row[run.left - 1] == Fill_candidate) --run.left;
    while (run.right < marks.width - 1 && row[run.right + 1] == Fill_candidate) ++run.right;
    // Marking a run as soon as it is found keeps it from being found again, so the search ends and
    // no run is queued twice.
    std::fill_n(&row[run.left], run.right - run.left + 1, Fill_reached);
    return run;
}

/// The area of one colour around the paintbrush, as marks for the pixels of the view.
struct Flood {
    Image_buffer marks;
    Rect bounds;  ///< Among the marks.
};

Flood Find_flood()
{
    const Scoped_value busy(Cursor_shape, Cursor_kind::Busy);
    Draw_mouse_cursor();
    // Destroyed before `busy`, so the cursor is erased while it still has the shape it was drawn
    // with, even when the search runs out of memory.
    const At_scope_exit erase_cursor([] { Erase_mouse_cursor(); });

    const Rect view = View_limits();
    Color_table candidates{};
    candidates[Current_layer().at(Paintbrush_X, Paintbrush_Y)] = Fill_candidate;

    Flood flood{Image_buffer(view.size())};
    Remap_block_through_table(candidates, Current_layer().part(view), flood.marks.view());
    // Mark (0, 0) stands for the origin of the view, so the seed must be shifted by it. The
    // paintbrush has to be inside the view.
    flood.bounds = Seed_fill_marked_region(flood.marks.view(), Paintbrush_position() - view.origin());
    return flood;
}

void Paint_flood(const Flood& flood, Color color)
{
    const auto feedback = Suspend_feedback();
    const Color_cache_scope cache;
    const Const_block_view marks = flood.marks.view().part(flood.bounds);
    // With the view at (100, 50) and bounds that start at (3, 4), mark (0, 0) of the part is
    // picture pixel (103, 54).
    const Point corner = View_limits().origin() + flood.bounds.origin();

    for (int y = 0; y < marks.height; ++y) {
        for (int x = 0; x < marks.width; ++x) {
            if (marks.at(x, y) == Fill_reached) Display_pixel(corner.x + x, corner.y + y, color);
        }
    }
    Refresh_screen_area(Rect_at(corner, marks.size()));
}

}  // namespace

void Fill_polygon_with_outline(std::span<const Point> vertices, Color color)
{
    const auto feedback = Suspend_feedback();
    const Color_cache_scope cache;
    const Rect view = View_limits();

    const auto fill_inside = [&] {
        Fill_polygon_scanlines(vertices, view, [color](Row_span row) { Display_row(row, color); });
    };
    // When memory runs out, the outline is not drawn either.
    if (!Fits_in_memory_or_flash(fill_inside)) return;

    const auto plot = [color](Point point) { Pixel_clipped(point, color); };
    // There must be at least one vertex.
    plot(vertices.front());
    for (std::size_t i = 1; i < vertices.size(); ++i) Trace_line(vertices[i - 1], vertices[i], plot);
    Trace_line(vertices.front(), vertices.back(), plot);

    const Rect bounds = Bounds_of(vertices);
    Refresh_screen_area({view.x, bounds.y, view.width, bounds.height});
}

Rect Seed_fill_marked_region(Block_view marks, Point seed)
{
    Point low = seed;
    Point high = seed;
    std::vector<Row_span> unexplored{Reach_run(marks, seed)};

    while (!unexplored.empty()) {
        const Row_span run = unexplored.back();
        unexplored.pop_back();
        // Each run that was reached is taken from the list once, so the bounds end up covering
        // them all.
        low = {std::min(low.x, run.left), std::min(low.y, run.y)};
        high = {std::max(high.x, run.right), std::max(high.y, run.y)};

        for (const int y : {run.y - 1, run.y + 1}) {
            if (y < 0 || y >= marks.height) continue;
            // Only columns of the run itself are tried, so areas that touch just at a corner stay
            // separate.
            for (int x = run.left; x <= run.right; ++x) {
                // Jumps to the end of the run just found. Below a run from 2 to 9, a candidate run
                // from 0 to 4 is found at 2 and the search goes on at 5; its overhang is explored
                // when its own turn comes.
                if (marks.at(x, y) == Fill_candidate) x = unexplored.emplace_back(Reach_run(marks, {x, y})).right;
            }
        }
    }
    return Rect_between(low, high);
}

void Flood_fill_at_brush(Color color)
{
    if (!Is_inside_limits(Paintbrush_X, Paintbrush_Y)) return;

    Flood flood;
    // The search comes first, so running out of memory there leaves no undo step behind.
    if (!Fits_in_memory_or_flash([&] { flood = Find_flood(); }) || !Backup_current_layer()) return;
    Paint_flood(flood, color);
    Finish_modification();
}

void Replace_color_under_brush(Color color)
{
    const Block_view layer = Current_layer();
    if (!layer.bounds().contains(Paintbrush_position())) return;
    const Color replaced = layer.at(Paintbrush_X, Paintbrush_Y);
    // A stencilled colour is protected as a whole, so one test here does for every pixel.
    if (replaced == color || (Stencil_mode && Stencil[replaced])) return;

    // Covers the whole layer, also outside the view, and relies on its rows following each other
    // without gaps.
    std::replace(layer.pixels, layer.pixels + layer.size().area(), replaced, color);
    Refresh_visible_from_current_layer();
    Redraw_picture_area();
}
