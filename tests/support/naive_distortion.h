#pragma once

#include "core/picture/block.h"
#include "draw/tracers.h"

#include <array>
#include <cstdint>

/// In 1/65536 of a pixel.
struct Fine_point {
    std::int64_t x, y;
};

inline Fine_point Fine(Point point)
{
    return {point.x * std::int64_t{65536}, point.y * std::int64_t{65536}};
}

template <typename... Fine_points>
Fine_point Mean(Fine_points... points)
{
    constexpr int shift = sizeof...(points) / 2;
    return {(points.x + ...) >> shift, (points.y + ...) >> shift};
}

/// Lays the part of `source` between `from` and `to` on the quadrilateral by quartering both until a piece is no
/// larger than a pixel, visiting every piece, whether it can show or not. A piece shows the source pixel at its
/// first corner in the target pixel whose bottom-right corner its bounds cross.
inline void Distort_naively(Const_block_view source, Color transparent, Fine_point from, Fine_point to,
                            std::array<Fine_point, 4> corners, Block_view target)
{
    const auto whole = [](Fine_point p) { return Point{static_cast<int>(p.x >> 16), static_cast<int>(p.y >> 16)}; };
    const auto [a, b, c, d] = corners;
    const Rect box = Bounds_of(std::array{whole(a), whole(b), whole(c), whole(d)});
    if (box.width <= 2 && box.height <= 2) {
        const Color color = source.at(whole(from).x, whole(from).y);
        const bool shows = box.size() == Size{2, 2} && color != transparent && target.bounds().contains(box.origin());
        if (shows) target.at(box.x, box.y) = color;
        return;
    }

    const Fine_point half = Mean(from, to);
    const Fine_point center = Mean(a, b, c, d);
    Distort_naively(source, transparent, from, half, {a, Mean(a, b), center, Mean(d, a)}, target);
    Distort_naively(source, transparent, {half.x, from.y}, {to.x, half.y}, {Mean(a, b), b, Mean(b, c), center}, target);
    Distort_naively(source, transparent, half, to, {center, Mean(b, c), c, Mean(c, d)}, target);
    Distort_naively(source, transparent, {from.x, half.y}, {half.x, to.y}, {Mean(d, a), center, Mean(c, d), d}, target);
}

/// The whole of `source` on the quadrilateral, whose corners are in target pixels.
inline void Distort_naively(Const_block_view source, Color transparent, const std::array<Point, 4>& corners,
                            Block_view target)
{
    Distort_naively(source, transparent, {}, Fine({source.width, source.height}),
                    {Fine(corners[0]), Fine(corners[1]), Fine(corners[2]), Fine(corners[3])}, target);
}
