#include "draw/brush_transforms.h"

#include "core/arithmetic.h"
#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/picture/resampler.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/distortion.h"
#include "draw/pixels.h"
#include "draw/tracers.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

/// Shows what `draw(Block_view)` puts on a transparent ground that covers `area`, which is far cheaper than to show it
/// pixel by pixel. When memory is short it shows nothing.
void Preview_in(Rect area, auto&& draw)
{
    if (area.empty()) return;
    static_cast<void>(Fits_in_memory([&] {
        Image_buffer pixels(area.size(), Back_color);
        draw(pixels.view());
        Display_cut_out(pixels.view(), area.origin(), Back_color);
    }));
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

// Rotation: the outline is scanned into rows, and each row is filled between its two ends.

Quad Corner_pixels_of(Rect area)
{
    return {{area.origin(), {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}}};
}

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

/// Draws what lies inside `clip` of the quadrilateral, whose corners are the brush's corner pixels, into pixels that
/// cover `clip`. Throws `std::bad_alloc`.
void Fill_brush_quad_buffer(const Image_buffer& brush, const Quad& corners, Rect clip, Block_view pixels)
{
    const Quad sources = Corner_pixels_of(brush.view().bounds());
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
            pixels.at(x - clip.x, y - clip.y) = brush.at(Round_float_to_short(left.u + along * (right.u - left.u)),
                                                         Round_float_to_short(left.v + along * (right.v - left.v)));
        }
    }
}

Quad Rotated_corners(Point center, float angle)
{
    return Turned_brush_corners(center, std::cos(angle), std::sin(angle));
}

// Distortion.

/// The pixels between corners that lie on their edges.
Rect Area_within(const Quad& corners)
{
    const Rect bounds = Bounds_of(corners);
    return Rect_at(bounds.origin(), {std::max(bounds.width - 1, 1), std::max(bounds.height - 1, 1)});
}

/// Draws into pixels that cover `clip`.
void Draw_distorted(const Image_buffer& brush, Quad corners, Rect clip, Block_view pixels)
{
    for (Point& corner : corners) corner = corner - clip.origin();
    Map_brush_into_quad(brush.view(), Back_color, corners, pixels);
}

/// Makes the brush what `draw(Block_view)` puts on a transparent ground.
void Resample_brush(Size size, auto&& draw)
{
    Map_back_color_to_itself();
    static_cast<void>(Realloc_brush(size, Back_color, draw));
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
    const Rect shown = Intersection(area, Visible_limits());
    Preview_in(shown, [&](Block_view pixels) {
        const Resampler columns(Brush_width, area.width, to.x < from.x, shown.x - area.x);
        const Resampler rows(Brush_height, area.height, to.y < from.y, shown.y - area.y);
        Resample_block(Brush.view(), pixels, columns, rows);
    });
}

Quad Turned_brush_corners(Point center, float cosine, float sine)
{
    Quad corners = Corner_pixels_of({1 - Brush_width / 2, 1 - Brush_height / 2, Brush_width, Brush_height});
    for (Point& corner : corners) corner = center + Rotate_coordinates(corner, cosine, sine);
    return corners;
}

void Rotate_brush(float angle)
{
    const Quad corners = Rotated_corners({}, angle);
    const Rect area = Bounds_of(corners);
    Resample_brush(area.size(),
                   [&](Block_view pixels) { Fill_brush_quad_buffer(Brush_original_pixels, corners, area, pixels); });
}

void Preview_rotated_brush(Point center, float angle)
{
    const Quad corners = Rotated_corners(center, angle);
    const Rect shown = Intersection(Bounds_of(corners), View_limits());
    Preview_in(shown, [&](Block_view pixels) { Fill_brush_quad_buffer(Brush, corners, shown, pixels); });
}

void Distort_brush(const Quad& corners)
{
    const Rect area = Area_within(corners);
    Resample_brush(area.size(),
                   [&](Block_view pixels) { Draw_distorted(Brush_original_pixels, corners, area, pixels); });
}

void Preview_distorted_brush(const Quad& corners)
{
    const Rect area = Area_within(corners);
    if (!Is_valid_image_size(area.size())) return;

    const Rect shown = Intersection(area, View_limits());
    Preview_in(shown, [&](Block_view pixels) { Draw_distorted(Brush, corners, shown, pixels); });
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
