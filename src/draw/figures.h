#pragma once

#include "core/geometry.h"

#include <array>
#include <cstdint>

// The geometry of the figures that the tools draw. Nothing here knows of the picture or the screen.

/// The pixels of one row from `left` to `right`, both included; none when they are the wrong way round.
struct Row_span {
    int y = 0;
    int left = 0;
    int right = -1;
};

constexpr std::int64_t Squared_length(Point offset)
{
    return std::int64_t{offset.x} * offset.x + std::int64_t{offset.y} * offset.y;
}

struct Circle {
    Point center;
    int radius = 0;
    std::int64_t limit = Squared_length({radius, 0});  ///< The largest squared distance inside; `radius` is its root.

    constexpr Rect bounds() const { return {center.x - radius, center.y - radius, 2 * radius + 1, 2 * radius + 1}; }

    /// For an offset from the centre.
    constexpr bool covers(Point offset) const { return Squared_length(offset) <= limit; }
};

/// The circle whose edge passes through `rim`.
Circle Circle_through(Point center, Point rim);

struct Ellipse {
    Point center;
    int radius_x = 0;
    int radius_y = 0;

    constexpr Rect bounds() const
    {
        return {center.x - radius_x, center.y - radius_y, 2 * radius_x + 1, 2 * radius_y + 1};
    }

    /// For an offset from the centre, inside the bounds. Radii larger by one keep the four tips from being spikes.
    constexpr bool covers(Point offset) const
    {
        const auto square = [](std::int64_t value) { return static_cast<std::uint64_t>(value * value); };
        const std::int64_t a = radius_x + 1;
        const std::int64_t b = radius_y + 1;
        return square(offset.x * b) + square(offset.y * a) <= square(a * b);
    }
};

/// The ellipse whose bounds have `corner` as a corner.
Ellipse Ellipse_to_corner(Point center, Point corner);

/// Where the top-left, top-right, bottom-right and bottom-left corners of a rectangle go.
using Quad = std::array<Point, 4>;

/// A cubic Bezier curve: its start, two inner control points, and its end.
using Curve = std::array<Point, 4>;

constexpr int Curve_chord_count = 20;

/// The far end of each of the chords that stand for the curve.
std::array<Point, Curve_chord_count> Curve_chord_ends(const Curve& curve);

/// Turns a point about the origin, anticlockwise on the screen, to the nearest pixel.
Point Rotate_coordinates(Point point, float cosine, float sine);

/// Moves the end of a line onto the nearest of 16 directions: the axes, the diagonals, and the slopes of 2 to 1.
Point Snap_line_angle(Point start, Point end);
