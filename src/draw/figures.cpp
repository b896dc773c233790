/*
 * Works out circles, ellipses, curves, rotations and snapped lines in whole pixels. The functions
 * share no state: each takes points and returns new ones, with floating point used only in
 * between. Curves become the ends of short chords, and line snapping first picks one of eight
 * slopes, then moves the end onto it.
 */
#include "draw/figures.h"

#include "core/arithmetic.h"

#include <cmath>
#include <numbers>

namespace {

/// One coordinate of a curve, for a `t` from 0 to 1.
int Curve_coordinate(const Curve& curve, int Point::*axis, float t)
{
    const int p0 = curve[0].*axis;
    const int p1 = curve[1].*axis;
    const int p2 = curve[2].*axis;
    const int p3 = curve[3].*axis;
    // The Bezier formula, sorted by powers of `t`. Coordinates 0, 0, 10, 10 give 0, 30 and -20
    // here, so `t` = 0.5 yields 7.5 - 2.5 = 5.
    const auto linear = static_cast<float>(3 * (p1 - p0));
    const auto quadratic = static_cast<float>(3 * p0 - 6 * p1 + 3 * p2);
    const auto cubic = static_cast<float>(3 * p1 + p3 - p0 - 3 * p2);

    const float t2 = t * t;
    const float t3 = t * t2;
    return Round_float_to_short(quadratic * t2 + static_cast<float>(p0) + linear * t + cubic * t3);
}

/// In the order in which a line meets them during half a turn. "Falling" goes down to the right.
enum class Slope { Vertical, Steep_falling, Falling, Flat_falling, Horizontal, Flat_rising, Rising, Steep_rising };
constexpr int Slope_count = 8;

Slope Nearest_slope(Point offset)
{
    constexpr double half_sector = std::numbers::pi / (2 * Slope_count);
    // The swapped arguments measure the angle from straight down. Sectors are centred on multiples
    // of pi / 8, and the remainder below joins opposite directions: (5, 5) lands in sector 10 and
    // (-5, -5) in sector 2, both `Falling`.
    const auto angle = static_cast<float>(std::atan2(offset.x, offset.y));
    int sector = 0;
    while (angle >= (2 * (sector - Slope_count) + 1) * half_sector) ++sector;
    return static_cast<Slope>(sector % Slope_count);
}

}  // namespace

Circle Circle_through(Point center, Point rim)
{
    // The root is cut to a whole number, so the exact square is kept as well: a rim at (2, 3) has
    // radius 3 but limit 13, and 3 * 3 would leave it outside.
    const std::int64_t limit = Squared_length(rim - center);
    return {center, static_cast<int>(std::sqrt(limit)), limit};
}

Ellipse Ellipse_to_corner(Point center, Point corner)
{
    return {center, std::abs(corner.x - center.x), std::abs(corner.y - center.y)};
}

std::array<Point, Curve_chord_count> Curve_chord_ends(const Curve& curve)
{
    std::array<Point, Curve_chord_count> ends;
    float t = 0;
    for (Point& end : ends) {
        // Advanced before use, so the start of the curve is not among the ends.
        t += 1.0F / Curve_chord_count;
        end = {Curve_coordinate(curve, &Point::x, t), Curve_coordinate(curve, &Point::y, t)};
    }
    return ends;
}

Point Rotate_coordinates(Point point, float cosine, float sine)
{
    const auto x = static_cast<float>(point.x);
    const auto y = static_cast<float>(point.y);
    return {Round_float_to_short(sine * y + cosine * x), Round_float_to_short(cosine * y - sine * x)};
}

Point Snap_line_angle(Point start, Point end)
{
    const Point offset = end - start;
    if (offset.x == 0 || offset.y == 0) return end;

    // An odd length makes every step of a 2 to 1 line two pixels long.
    const Point odd{offset.x | 1, offset.y | 1};
    // The diagonals take the point nearest to `end`: from (0, 0), an end at (10, 8) moves to (9,
    // 9).
    const int falling_y = (start.y + end.y + offset.x) / 2;
    const int rising_y = (start.y + end.y - offset.x) / 2;

    switch (Nearest_slope(offset)) {
    case Slope::Vertical: return {start.x, end.y};
    case Slope::Steep_falling: return start + Point{odd.y / 2, odd.y};
    case Slope::Falling: return {start.x - start.y + falling_y, falling_y};
    // An offset of (10, 4) becomes (11, 5), which is 12 columns over 6 rows.
    case Slope::Flat_falling: return start + Point{odd.x, odd.x / 2};
    case Slope::Horizontal: return {end.x, start.y};
    case Slope::Flat_rising: return start + Point{odd.x, -odd.x / 2};
    case Slope::Rising: return {start.x + start.y - rising_y, rising_y};
    case Slope::Steep_rising: return start + Point{-odd.y / 2, odd.y};
    }
    return end;
}
