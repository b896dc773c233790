#pragma once

#include <algorithm>
#include <cstddef>

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr std::size_t area() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The last column and the last row that belong to the rectangle.
    constexpr int right() const { return x + width - 1; }
    constexpr int bottom() const { return y + height - 1; }

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect Rect_at(Point origin, Size size)
{
    return {origin.x, origin.y, size.width, size.height};
}

/// The rectangle that has `a` and `b` as opposite corners, both included.
constexpr Rect Rect_between(Point a, Point b)
{
    const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.x, b.x) - low.x + 1, std::max(a.y, b.y) - low.y + 1};
}

/// What both rectangles cover; empty, with no negative side, when they do not meet.
constexpr Rect Intersection(Rect a, Rect b)
{
    const Point low{std::max(a.x, b.x), std::max(a.y, b.y)};
    return {low.x, low.y, std::max(0, std::min(a.right(), b.right()) - low.x + 1),
            std::max(0, std::min(a.bottom(), b.bottom()) - low.y + 1)};
}

/// The longest side of a picture or a brush, in pixels.
constexpr int Max_image_side = 32767;

constexpr bool Is_valid_image_size(Size size)
{
    return size.width >= 1 && size.width <= Max_image_side && size.height >= 1 && size.height <= Max_image_side;
}

constexpr bool Fits_in(Size size, Size room)
{
    return size.width <= room.width && size.height <= room.height;
}

/// One pixel larger on every side.
constexpr Rect Around(Rect area)
{
    return {area.x - 1, area.y - 1, area.width + 2, area.height + 2};
}

/// Along one axis: the nearest offset at which a view ends inside the whole, or 0 when the whole is shorter.
constexpr int Clamp_offset(int offset, int view_length, int whole_length)
{
    return std::max(0, std::min(offset, whole_length - view_length));
}
