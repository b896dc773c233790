#pragma once

#include "draw/figures.h"

#include <cstdlib>
#include <functional>
#include <span>

// Each tracer hands the points of an outline to `plot(Point)`, or the rows of an area to `fill(Row_span)`.
// The order and the repeats matter: smear and the effects with feedback depend on them.

/// Plots every point after `from`, up to and including `to`. The caller plots the start,
/// so that joined segments do not paint their shared point twice.
void Trace_line(Point from, Point to, auto&& plot)
{
    const Point length{std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const Point step_x{from.x < to.x ? 1 : -1, 0};
    const Point step_y{0, from.y < to.y ? 1 : -1};
    const bool flat = length.x >= length.y;
    const int major = flat ? length.x : length.y;
    const int minor = flat ? length.y : length.x;

    Point point = from;
    int error = major / 2;
    for (int step = 0; step < major; ++step) {
        point = point + (flat ? step_x : step_y);
        error += minor;
        if (error >= major) {
            error -= major;
            point = point + (flat ? step_y : step_x);
        }
        plot(point);
    }
}

/// Plots the whole curve, its start included.
void Trace_curve(const Curve& curve, auto&& plot)
{
    Point previous = curve[0];
    plot(previous);
    for (const Point end : Curve_chord_ends(curve)) {
        Trace_line(previous, end, plot);
        previous = end;
    }
}

/// Plots the top and the bottom side in step, then the left and the right one.
void Trace_rectangle_outline(Rect area, auto&& plot)
{
    for (int x = area.x; x <= area.right(); ++x) {
        plot(Point{x, area.y});
        plot(Point{x, area.bottom()});
    }
    for (int y = area.y + 1; y < area.bottom(); ++y) {
        plot(Point{area.x, y});
        plot(Point{area.right(), y});
    }
}

/// Walks the edge of the upper left quarter of a circle or an ellipse, without the axes: in each row the first point
/// inside, then those with nothing inside above them. Calls `visit(offset from the centre, is the row's first)`.
void Trace_round_quarter(const auto& shape, auto&& visit)
{
    const Point corner = shape.bounds().origin() - shape.center;
    int first = 0;  // Rows only get wider on the way down, so the search goes on from the row above.
    for (int y = corner.y; y < 0; ++y) {
        while (first > corner.x && shape.covers({first - 1, y})) --first;
        if (first == 0) continue;
        visit(Point{first, y}, true);
        for (int x = first + 1; x < 0 && !shape.covers({x, y - 1}); ++x) visit(Point{x, y}, false);
    }
}

/// Plots the top, left, right and bottom tip of a circle or an ellipse.
void Trace_round_tips(const auto& shape, auto&& plot)
{
    const Rect bounds = shape.bounds();
    plot(Point{shape.center.x, bounds.y});
    plot(Point{bounds.x, shape.center.y});
    plot(Point{bounds.right(), shape.center.y});
    plot(Point{shape.center.x, bounds.bottom()});
}

/// Plots an offset and its three mirror images: row by row, or else clockwise.
void Trace_mirrored(Point center, Point offset, bool clockwise, auto&& plot)
{
    const Point across{-offset.x, offset.y};
    plot(center + offset);
    plot(center + across);
    plot(center - (clockwise ? offset : across));
    plot(center - (clockwise ? across : offset));
}

void Trace_circle_outline(const Circle& circle, auto&& plot)
{
    Trace_round_quarter(circle, [&](Point offset, bool first) { Trace_mirrored(circle.center, offset, first, plot); });
    Trace_round_tips(circle, plot);
}

void Trace_ellipse_outline(const Ellipse& ellipse, auto&& plot)
{
    Trace_round_quarter(ellipse, [&](Point offset, bool) { Trace_mirrored(ellipse.center, offset, false, plot); });

    // Towards its tips, a narrow ellipse is nothing but its axis.
    for (int y = 1 - ellipse.radius_y; y < ellipse.radius_y; ++y) {
        if (!ellipse.covers({-1, y})) plot(ellipse.center + Point{0, y});
    }
    for (int x = 1 - ellipse.radius_x; x < ellipse.radius_x; ++x) {
        if (!ellipse.covers({x, -1})) plot(ellipse.center + Point{x, 0});
    }
    Trace_round_tips(ellipse, plot);
}

/// Fills what lies inside `clip` of a circle or an ellipse, from the top.
void Trace_round_rows(const auto& shape, Rect clip, auto&& fill)
{
    const Rect area = Intersection(shape.bounds(), clip);
    const int radius = shape.center.x - shape.bounds().x;
    int reach = 0;
    for (int y = area.y; y <= area.bottom(); ++y) {
        const int offset_y = y - shape.center.y;
        while (reach < radius && shape.covers({reach + 1, offset_y})) ++reach;
        while (reach > 0 && !shape.covers({reach, offset_y})) --reach;
        fill(Row_span{y, std::max(area.x, shape.center.x - reach), std::min(area.right(), shape.center.x + reach)});
    }
}

/// Fills what lies inside `clip` of a polygon, by the even-odd rule. The lowest row of every edge is left to the
/// outline. Throws `std::bad_alloc` before the first row when there is no memory for the edges.
void Fill_polygon_scanlines(std::span<const Point> vertices, Rect clip, const std::function<void(Row_span)>& fill);

/// The smallest rectangle that holds all the points, of which there is at least one.
Rect Bounds_of(std::span<const Point> points);
