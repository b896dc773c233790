/*
 * Draws lines, curves, circles, ellipses and rectangles by pairing a tracer, which yields the
 * points, with a plotter, which decides what happens at each. The same tracer serves preview,
 * erasure and permanent drawing, so erasing with the same arguments meets the same pixels as the
 * preview did. Outlines stamp the paintbrush, while filled shapes go by rows through Display_row.
 * The screen area is refreshed once the pixels are there.
 */
#include "draw/shapes.h"

#include "core/clock.h"
#include "draw/color_cache.h"
#include "draw/pixels.h"
#include "draw/stamp.h"
#include "draw/tracers.h"
#include "screen/display/screen.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <SDL_events.h>

namespace {

/// Plots with the paintbrush, and keeps the event queue and the display alive while a figure takes long.
class Pixel_figure_permanent {
public:
    explicit Pixel_figure_permanent(Color color) : color_(color) {}

    void operator()(Point point)
    {
        // The stamp refreshes its own area, which may reach beyond the bounds of the figure.
        Apply_paintbrush(point, color_);
        // Events are pumped at every eighth point only, since a stamp may be small and a figure
        // may have thousands of points.
        if (++count_ % Points_between_pumps != 0) return;

        const bool flush_is_due = Has_passed(next_flush_);
        SDL_PumpEvents();
        if (!flush_is_due) return;
        // Counted from now rather than from the missed moment, so a slow stretch is not followed
        // by a burst of flushes.
        next_flush_ = Current_ticks() + Flush_interval;
        Flush_screen_updates();
    }

private:
    static constexpr int Points_between_pumps = 8;
    static constexpr Ticks Flush_interval = 100;

    Color color_;
    int count_ = 0;
    Ticks next_flush_ = Current_ticks() + Flush_interval;
    // Lives as long as the plotter, and so through all the stamps of one figure rather than a
    // single one.
    Color_cache_scope cache_;
};

auto Preview_in(Color color)
{
    // The colour is captured by value because the plotter outlives this call.
    return [color](Point point) { Pixel_figure_preview(point, color); };
}

void Trace_line_with_figure(Point from, Point to, auto&& plot)
{
    // The plotter is passed on by name, and the temporary given by the caller lasts until the
    // refresh is done.
    Trace_line(from, to, plot);
    Refresh_screen_area(Rect_between(from, to));
}

void Trace_curve_with_figure(const Curve& curve, auto&& plot)
{
    Trace_curve(curve, plot);
    Refresh_screen_area(Bounds_of(curve));
}

void Trace_circle_with_figure(const Circle& circle, auto&& plot)
{
    Trace_circle_outline(circle, plot);
    Refresh_screen_area(circle.bounds());
}

void Trace_ellipse_with_figure(const Ellipse& ellipse, auto&& plot)
{
    Trace_ellipse_outline(ellipse, plot);
    Refresh_screen_area(ellipse.bounds());
}

void Fill_round_shape(const auto& shape, Color color)
{
    const Color_cache_scope cache;
    // The rows are limited to the view, as Display_row requires.
    Trace_round_rows(shape, View_limits(), [color](Row_span row) { Display_row(row, color); });
    Refresh_screen_area(shape.bounds());
}

}  // namespace

void Preview_point(Point point, Color color)
{
    Pixel_figure_preview(point, color);
    Refresh_screen_area(Rect_at(point, {1, 1}));
}

void Preview_line(Point from, Point to, Color color)
{
    Trace_line_with_figure(from, to, Preview_in(color));
}

void Preview_curve(const Curve& curve, Color color)
{
    Trace_curve_with_figure(curve, Preview_in(color));
}

void Preview_circle(const Circle& circle, Color color)
{
    Trace_circle_with_figure(circle, Preview_in(color));
}

void Preview_ellipse(const Ellipse& ellipse, Color color)
{
    Trace_ellipse_with_figure(ellipse, Preview_in(color));
}

void Preview_line_xor(Point from, Point to)
{
    // Lines leave out their first point, so in a chain the shared corner is inverted once and not
    // twice, which would hide it.
    Trace_line_with_figure(from, to, Pixel_figure_preview_xor);
}

void Preview_line_xorback(Point from, Point to)
{
    Trace_line_with_figure(from, to, Pixel_figure_preview_xorback);
}

void Erase_line_preview(Point from, Point to)
{
    // Takes the colours from the composed picture, so it needs no record of what the preview
    // covered.
    Trace_line_with_figure(from, to, Pixel_figure_clear_preview);
}

void Erase_curve_preview(const Curve& curve)
{
    Trace_curve_with_figure(curve, Pixel_figure_clear_preview);
}

void Erase_circle_preview(const Circle& circle)
{
    Trace_circle_with_figure(circle, Pixel_figure_clear_preview);
}

void Erase_ellipse_preview(const Ellipse& ellipse)
{
    Trace_ellipse_with_figure(ellipse, Pixel_figure_clear_preview);
}

void Trace_line_permanent(Point from, Point to, Color color)
{
    Trace_line_with_figure(from, to, Pixel_figure_permanent(color));
}

void Trace_curve_permanent(const Curve& curve, Color color)
{
    Trace_curve_with_figure(curve, Pixel_figure_permanent(color));
}

void Trace_empty_rectangle(Rect area, Color color)
{
    // No refresh for the whole outline is needed, because each stamp marks what it painted.
    Trace_rectangle_outline(area, Pixel_figure_permanent(color));
}

void Trace_empty_circle_permanent(const Circle& circle, Color color)
{
    Trace_circle_with_figure(circle, Pixel_figure_permanent(color));
}

void Trace_empty_ellipse_permanent(const Ellipse& ellipse, Color color)
{
    Trace_ellipse_with_figure(ellipse, Pixel_figure_permanent(color));
}

void Trace_filled_rectangle(Rect area, Color color)
{
    const Color_cache_scope cache;
    // Clipping comes first: Display_pixel does not check the view, and the refresh then covers
    // just the painted part.
    area = Intersection(area, View_limits());
    // The bottom row and the right column belong to the area, hence the inclusive bounds.
    for (int y = area.y; y <= area.bottom(); ++y) Display_row({y, area.x, area.right()}, color);
    Refresh_screen_area(area);
}

void Trace_filled_circle(const Circle& circle, Color color)
{
    Fill_round_shape(circle, color);
}

void Trace_filled_ellipse(const Ellipse& ellipse, Color color)
{
    Fill_round_shape(ellipse, color);
}
