#include "draw/distortion.h"

#include "draw/tracers.h"

#include <cstdint>

// The quadrilateral is quartered until its pieces are no larger than a pixel. A small drag already makes tens of
// thousands of them, so all that is kept fits 32 bits, and only a piece that must be quartered again costs a call.
// They are visited from the last to the first: the first to reach a pixel is the one that stays, and a piece whose
// pixels are all taken need not be quartered.

namespace {

/// A number with 16 bits of fraction. Two that stand for places in a brush add up without overflow.
using Fixed = std::uint32_t;
constexpr int Fraction_bits = 16;

/// The whole numbers that some values lie in, from `low` to `high`.
struct Extent {
    int low;
    int high;
};

/// One coordinate of the four corners of a piece, in the order of a `Quad`.
struct Corner_values {
    Fixed a, b, c, d;

    Extent extent() const
    {
        // By value: the references that `std::min` returns would force the corners into memory.
        const auto lower = [](Fixed p, Fixed q) { return p < q ? p : q; };
        const auto higher = [](Fixed p, Fixed q) { return p > q ? p : q; };
        return {static_cast<int>(lower(lower(a, b), lower(c, d)) >> Fraction_bits),
                static_cast<int>(higher(higher(a, b), higher(c, d)) >> Fraction_bits)};
    }

    std::array<Corner_values, 4> quarters() const
    {
        const Fixed ab = (a + b) / 2, bc = (b + c) / 2, cd = (c + d) / 2, da = (d + a) / 2;
        const auto center = static_cast<Fixed>((std::uint64_t{a + b} + (c + d)) / 4);
        return {{{a, ab, center, da}, {ab, b, bc, center}, {center, bc, c, cd}, {da, center, cd, d}}};
    }
};

struct Distortion {
    Const_block_view source;
    Color transparent;
    Block_view target;
    Point origin;  ///< In the target, of the point from which the corners are measured.

    /// `u` and `v` are where the piece begins in the source; `depth` counts the quarterings that led to it.
    [[gnu::always_inline]] void draw(const Corner_values& x, const Corner_values& y, Fixed u, Fixed v, int depth) const
    {
        // A piece shows in the pixel whose bottom-right corner its bounds cross, so no part of it shows outside these.
        const auto [left, right] = x.extent();
        if (left == right) return;
        const auto [top, bottom] = y.extent();
        if (top == bottom) return;

        const int x0 = origin.x + left, y0 = origin.y + top;
        if (right - left == 1 && bottom - top == 1) {
            if (!shows(x0, y0)) return;
            // The pieces come last first, so the first that shows in a pixel is the one that stays.
            Color& pixel = target.at(x0, y0);
            if (pixel == transparent)
                pixel = source.at(static_cast<int>(u >> Fraction_bits), static_cast<int>(v >> Fraction_bits));
            return;
        }
        if (x0 >= target.width || y0 >= target.height || origin.x + right <= 0 || origin.y + bottom <= 0) return;
        // A piece that covers at most four pixels, all of them already taken by later pieces, can be passed over.
        if (right - left <= 2 && bottom - top <= 2 && is_settled(x0, y0, right - left, bottom - top)) return;
        draw_quarters(x, y, u, v, depth + 1);
    }

    bool shows(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(target.width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(target.height);
    }

    /// Whether every pixel of the target from (x, y), at most two along each axis, already holds a piece that comes
    /// later.
    bool is_settled(int x, int y, int width, int height) const
    {
        const auto settled = [&](int column, int row) {
            return !shows(column, row) || target.at(column, row) != transparent;
        };
        if (!settled(x, y)) return false;
        if (width == 2 && !settled(x + 1, y)) return false;
        return height == 1 || (settled(x, y + 1) && (width == 1 || settled(x + 1, y + 1)));
    }

    [[gnu::noinline]] void draw_quarters(const Corner_values& x, const Corner_values& y, Fixed u, Fixed v,
                                         int depth) const
    {
        const std::array xs = x.quarters();
        const std::array ys = y.quarters();
        const Fixed middle_u = u + (source.width << Fraction_bits >> depth);
        const Fixed middle_v = v + (source.height << Fraction_bits >> depth);
        draw(xs[3], ys[3], u, middle_v, depth);
        draw(xs[2], ys[2], middle_u, middle_v, depth);
        draw(xs[1], ys[1], middle_u, v, depth);
        draw(xs[0], ys[0], u, v, depth);
    }
};

}  // namespace

void Map_brush_into_quad(Const_block_view source, Color transparent, const Quad& corners, Block_view target)
{
    const Point origin = Bounds_of(corners).origin();
    const auto values_along = [&](int Point::*axis) {
        const auto value = [&](int corner) -> Fixed { return (corners[corner].*axis - origin.*axis) << Fraction_bits; };
        return Corner_values{value(0), value(1), value(2), value(3)};
    };
    const Distortion distortion{source, transparent, target, origin};
    distortion.draw(values_along(&Point::x), values_along(&Point::y), 0, 0, 0);
}
