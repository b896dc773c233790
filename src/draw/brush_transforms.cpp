#include "draw/brush_transforms.h"

#include "core/arithmetic.h"
#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/figures.h"
#include "draw/pixels.h"
#include "draw/tracers.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// A number with 16 bits of fraction.
using Fixed = std::int64_t;
constexpr int Fraction_bits = 16;

constexpr Fixed To_fixed(int value)
{
    return Fixed{value} << Fraction_bits;
}

constexpr int Whole_part(Fixed value)
{
    return static_cast<int>(value >> Fraction_bits);
}

/// Shows a pixel of the brush at a point of the picture.
void Preview_brush_pixel(Point at, Point source)
{
    const Color color = Brush.at(source.x, source.y);
    if (color != Back_color) Pixel_preview(at.x, at.y, color);
}

/// Lets an original pixel of the back colour stand for a transparent one, which it need not do when the back colour
/// has changed since the colour map was made. The brush looks as before.
void Map_back_color_to_itself()
{
    if (Brush_colormap[Back_color] == Back_color) return;
    if (std::ranges::count(Brush_original_pixels.pixels, Back_color) == 0) {
        Brush_colormap[Back_color] = Back_color;
    } else {
        Copy_block_between_buffers(Brush.view(), Brush_original_pixels.view());
        Give_brush_the_main_palette();
    }
}

// Stretching.

/// Walks along one side of the brush, a step for each pixel of the stretched side.
struct Stretch_walk {
    Stretch_walk(int side, int stretched_side, int skipped, bool flip)
        : position(To_fixed(side) * skipped / stretched_side), step(To_fixed(side) / stretched_side)
    {
        if (!flip) return;
        position = To_fixed(side) - 1 - position;
        step = -step;
    }

    int next() { return Whole_part(std::exchange(position, position + step)); }

    Fixed position;
    Fixed step;
};

// Rotation: the outline is scanned into rows, and each row is filled between its two ends.

/// A point of the outline, with the place in the brush that it shows.
struct Row_end {
    int x = 0;
    float u = 0;
    float v = 0;
};

struct Row_ends {
    std::optional<Row_end> left;
    std::optional<Row_end> right;

    void record(Row_end point)
    {
        if (left && point.x >= left->x) {
            if (!right || point.x > right->x) right = point;
        } else {
            if (!right) right = left;
            left = point;
        }
    }
};

/// `rows` begins at the picture row `top`.
void Scan_quad_edge(Point from, Point from_source, Point to, Point to_source, std::span<Row_ends> rows, int top)
{
    const int length = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    const float share = 1.0F / static_cast<float>(length);
    int step = 0;
    const auto between = [&](int first, int last) {
        return static_cast<float>(first) + static_cast<float>(step * (last - first)) * share;
    };
    const auto record = [&](Point point) {
        rows[point.y - top].record({point.x, between(from_source.x, to_source.x), between(from_source.y, to_source.y)});
        ++step;
    };
    record(from);
    Trace_line(from, to, record);
}

/// Calls `put(point, pixel of the brush)` for what lies inside `clip` of the quadrilateral, whose corners are the
/// brush's corner pixels. Throws `std::bad_alloc` before the first call.
void Scan_brush_quad(const Quad& corners, Rect clip, auto&& put)
{
    const Quad sources{{{0, 0}, {Brush_width - 1, 0}, {Brush_width - 1, Brush_height - 1}, {0, Brush_height - 1}}};
    const Rect bounds = Bounds_of(corners);
    std::vector<Row_ends> rows(bounds.height);
    for (int edge = 4; edge > 0; --edge) {
        Scan_quad_edge(corners[edge % 4], sources[edge % 4], corners[edge - 1], sources[edge - 1], rows, bounds.y);
    }

    const Rect area = Intersection(bounds, clip);
    for (int y = area.y; y <= area.bottom(); ++y) {
        const Row_ends& row = rows[y - bounds.y];
        const Row_end left = *row.left;
        const Row_end right = row.right.value_or(left);
        const float share = 1.0F / static_cast<float>(right.x - left.x + 1);
        for (int x = std::max(left.x, area.x); x <= std::min(right.x, area.right()); ++x) {
            const float along = share * (static_cast<float>(x - left.x) + 0.5F);
            put(Point{x, y}, Point{Round_float_to_short(left.u + along * (right.u - left.u)),
                                   Round_float_to_short(left.v + along * (right.v - left.v))});
        }
    }
}

Quad Rotated_corners(Point center, float angle)
{
    const Rect box{1 - Brush_width / 2, 1 - Brush_height / 2, Brush_width, Brush_height};
    Quad corners{{box.origin(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
    for (Point& corner : corners) corner = center + Rotate_coordinates(corner, std::cos(angle), std::sin(angle));
    return corners;
}

// Distortion: the quadrilateral is quartered until its pieces are no larger than a pixel.

struct Fixed_point {
    Fixed x = 0;
    Fixed y = 0;
};

Fixed_point Midpoint(Fixed_point a, Fixed_point b)
{
    return {(a.x + b.x) >> 1, (a.y + b.y) >> 1};
}

/// Calls `put(point, pixel of the brush)` inside `clip`, for the part of the brush from `first` to `last`.
void Map_brush_into_quad(Fixed_point first, Fixed_point last, const std::array<Fixed_point, 4>& corners, Rect clip,
                         const auto& put)
{
    const auto [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({Whole_part(a.x), Whole_part(b.x), Whole_part(c.x), Whole_part(d.x)});
    const auto [top, bottom] = std::minmax({Whole_part(a.y), Whole_part(b.y), Whole_part(c.y), Whole_part(d.y)});

    // A piece shows in the pixel whose bottom-right corner its bounds cross, so no part of it can show outside these.
    const Rect reach{left, top, right - left, bottom - top};
    if (Intersection(reach, clip).empty()) return;
    if (reach.size() == Size{1, 1}) return put(reach.origin(), Point{Whole_part(first.x), Whole_part(first.y)});

    const Fixed_point middle = Midpoint(first, last);
    const Fixed_point center{(a.x + b.x + c.x + d.x) >> 2, (a.y + b.y + c.y + d.y) >> 2};
    const Fixed_point ab = Midpoint(a, b), bc = Midpoint(b, c), cd = Midpoint(c, d), da = Midpoint(d, a);
    Map_brush_into_quad(first, middle, {a, ab, center, da}, clip, put);
    Map_brush_into_quad({middle.x, first.y}, {last.x, middle.y}, {ab, b, bc, center}, clip, put);
    Map_brush_into_quad(middle, last, {center, bc, c, cd}, clip, put);
    Map_brush_into_quad({first.x, middle.y}, {middle.x, last.y}, {da, center, cd, d}, clip, put);
}

void Map_whole_brush_into_quad(const Quad& corners, Rect clip, const auto& put)
{
    const auto to_fixed = [](Point point) { return Fixed_point{To_fixed(point.x), To_fixed(point.y)}; };
    std::array<Fixed_point, 4> fixed_corners;
    std::ranges::transform(corners, fixed_corners.begin(), to_fixed);
    Map_brush_into_quad({}, to_fixed({Brush_width, Brush_height}), fixed_corners, clip, put);
}

/// Makes the brush what `scan(put)` puts into `area`, with the rest transparent.
void Resample_brush(Rect area, auto&& scan)
{
    Map_back_color_to_itself();
    static_cast<void>(Realloc_brush(area.size(), Back_color, [&](Block_view pixels) {
        scan([&](Point at, Point source) {
            const Color color = Brush_original_pixels.at(source.x, source.y);
            if (color != Back_color) pixels.at(at.x - area.x, at.y - area.y) = color;
        });
    }));
}

}  // namespace

void Stretch_brush(Point from, Point to)
{
    const auto stretch = [&](Block_view pixels) {
        Stretch_block(Brush_original_pixels.view(), pixels, to.x < from.x, to.y < from.y);
    };
    static_cast<void>(Realloc_brush(Rect_between(from, to).size(), Back_color, stretch));
}

void Preview_stretched_brush(Point from, Point to)
{
    const Rect area = Rect_between(from, to);
    const Rect view = Rect_between({Limit_left, Limit_top}, {Limit_visible_right, Limit_visible_bottom});
    const Rect shown = Intersection(area, view);
    if (shown.empty()) return;

    const Stretch_walk first_column(Brush_width, area.width, shown.x - area.x, to.x < from.x);
    Stretch_walk rows(Brush_height, area.height, shown.y - area.y, to.y < from.y);
    for (int y = shown.y; y <= shown.bottom(); ++y) {
        const int row = rows.next();
        Stretch_walk columns = first_column;
        for (int x = shown.x; x <= shown.right(); ++x) Preview_brush_pixel({x, y}, {columns.next(), row});
    }
    Refresh_screen_area(shown);
}

void Rotate_brush(float angle)
{
    const Quad corners = Rotated_corners({}, angle);
    const Rect area = Bounds_of(corners);
    Resample_brush(area, [&](const auto& put) { Scan_brush_quad(corners, area, put); });
}

void Preview_rotated_brush(Point center, float angle)
{
    const Quad corners = Rotated_corners(center, angle);
    const auto show = [&] { Scan_brush_quad(corners, View_limits(), Preview_brush_pixel); };
    if (Fits_in_memory(show)) Refresh_screen_area(Bounds_of(corners));
}

void Distort_brush(const Quad& corners)
{
    const Rect bounds = Bounds_of(corners);
    const Rect area = Rect_at(bounds.origin(), {std::max(bounds.width - 1, 1), std::max(bounds.height - 1, 1)});
    Resample_brush(area, [&](const auto& put) { Map_whole_brush_into_quad(corners, area, put); });
}

void Preview_distorted_brush(const Quad& corners)
{
    Map_whole_brush_into_quad(corners, View_limits(), Preview_brush_pixel);
}

void Capture_brush_with_lasso(std::span<const Point> vertices, bool clear)
{
    const Rect area = Intersection(Bounds_of(vertices), View_limits());
    if (area.x >= Main_image_width || area.y >= Main_image_height) return;

    Tiling_offset_X = Tiling_offset_Y = 0;
    const Block_view layer = Current_layer();
    const auto cut_out = [&](Block_view pixels) {
        const auto take = [&](Point point) {
            if (area.contains(point)) pixels.at(point.x - area.x, point.y - area.y) = layer.at(point.x, point.y);
        };
        Fill_polygon_scanlines(vertices, area, [&](Row_span row) {
            for (int x = row.left; x <= row.right; ++x) take({x, row.y});
        });
        Point previous = vertices.back();
        for (const Point vertex : vertices) Trace_line(std::exchange(previous, vertex), vertex, take);
    };
    if (!Realloc_brush(area.size(), Back_color, cut_out)) return;
    Give_brush_the_main_palette();
    if (!clear) return;

    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (Brush.at(x, y) != Back_color) Plot_pixel_in_layer_and_screen(area.x + x, area.y + y, Back_color, false);
        }
    }
}
