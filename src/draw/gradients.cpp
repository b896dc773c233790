/*
 * Colours the pixels of rectangles, circles and ellipses by how far each one lies from a start
 * point or a light. Load_gradient_data has to choose the range first, because Gradient_color reads
 * it from shared state. Each renderer works out a total, the distance at which the range ends,
 * then walks the rows of its shape and hands the colour for every pixel to Display_pixel. Distance
 * and total must share a unit: plain lengths for rectangles, squared ones for round shapes.
 */
#include "draw/gradients.h"

#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/random.h"
#include "draw/color_cache.h"
#include "draw/pixels.h"
#include "draw/tracers.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>
#include <cmath>

int Current_gradient = 0;

namespace {

Gradient_range Active_gradient;

/// A pixel that lies near the border of its colour's band may take the colour next door: this gives -1, 0 or 1.
/// `eighth` tells how far into the band the pixel lies.
int Dither(Gradient_technique technique, int eighth, Point pixel)
{
    // The half patterns form a checkerboard, and the quarter ones take one pixel of each 2 by 2
    // block. No pixel is in both a down and an up pattern.
    const bool even_x = pixel.x % 2 == 0;
    const bool even_y = pixel.y % 2 == 0;
    const int half_down = even_x == even_y ? -1 : 0;
    const int half_up = even_x != even_y ? 1 : 0;
    const int quarter_down = even_x && even_y ? -1 : 0;
    const int quarter_up = even_x && !even_y ? 1 : 0;

    switch (technique) {
    case Gradient_technique::Dithered: return std::array{half_down, 0, 0, half_up}[eighth / 2];
    case Gradient_technique::Extra_dithered:
        return std::array{half_down, quarter_down, quarter_down, 0, 0, quarter_up, quarter_up, half_up}[eighth];
    default: return 0;
    }
}

std::int64_t Truncated_root(double square)
{
    // Rounding can leave a difference just below zero, whose root would be NaN and could not be
    // converted to an integer.
    return square > 0 ? static_cast<std::int64_t>(std::sqrt(square)) : 0;
}

void Paint_gradient_row(Row_span row, std::int64_t total, auto&& distance_of)
{
    for (Point pixel{row.left, row.y}; pixel.x <= row.right; ++pixel.x) {
        Display_pixel(pixel.x, pixel.y, Gradient_color(distance_of(pixel), total, pixel));
    }
}

/// Goes by squared distances; `reach` is that from the light to the far side of the shape.
void Paint_round_gradient(const auto& shape, Point light, double reach)
{
    const Color_cache_scope cache;
    // A total of 0 would divide by zero in Gradient_color, as when the light sits on the centre of
    // a shape without extent.
    const std::int64_t total = std::max(static_cast<std::int64_t>(reach), std::int64_t{1});
    Trace_round_rows(shape, View_limits(), [&](Row_span row) {
        Paint_gradient_row(row, total, [light](Point pixel) { return Squared_length(pixel - light); });
    });
    Refresh_screen_area(shape.bounds());
}

/// Measures how far from the start of a vector a pixel lies, along the vector and on either side.
class Distance_along {
public:
    Distance_along(Point start, Point end) : start_(start), vertical_(start.x == end.x)
    {
        // A vertical vector has no finite slope, so it is measured by y alone.
        if (vertical_) return;
        slope_ = static_cast<float>(end.y - start.y) / static_cast<float>(end.x - start.x);
        intercept_ = static_cast<float>(start.y) - slope_ * static_cast<float>(start.x);
    }

    std::int64_t operator()(Point pixel) const
    {
        if (vertical_) return std::abs(pixel.y - start_.y);

        // Pythagoras: the squared distance to the start, less the squared distance across the
        // line, leaves the square along it. From (0,0) towards (4,4), pixel (4,0) has height -4,
        // so 16 - 16/2 = 8 and the result is 2.
        const double height = -slope_ * static_cast<float>(pixel.x) + (static_cast<float>(pixel.y) - intercept_);
        const auto squared_across = static_cast<float>(height * height / (double{slope_} * slope_ + 1));
        return Truncated_root(static_cast<float>(Squared_length(pixel - start_)) - squared_across);
    }

private:
    Point start_;
    bool vertical_;
    float slope_ = 0;
    float intercept_ = 0;
};

}  // namespace

void Load_gradient_data(int range)
{
    // This is a copy, so later edits of the page's range show only after another load.
    Active_gradient = (*Main_page().gradients)[range];
    if (Active_gradient.last < Active_gradient.first) Report_error();
}

Color Gradient_color(std::int64_t distance, std::int64_t total, Point pixel)
{
    const Gradient_range& range = Active_gradient;
    const int count = std::abs(range.last - range.first) + 1;
    const int random_factor = range.mix + 1;

    // One band is `total` wide here, so a mix of 63 shifts a pixel by up to about half a band
    // either way.
    const std::int64_t jitter = (total * Random_below(random_factor) >> 6) - (total * random_factor >> 7);
    // Negative values are cut off because the remainder of 8 becomes an array index in Dither.
    // With 16 colours, distance 50 of 100 and no jitter, this gives 64 eighths: the very start of
    // band 8.
    const std::int64_t eighths = 8 * std::max(distance * count + jitter, std::int64_t{0}) / total;
    const std::int64_t band = eighths / 8 + Dither(range.technique, static_cast<int>(eighths % 8), pixel);

    // Distances past the total, and dithering at either end, stay within the range.
    const std::int64_t step = std::clamp<std::int64_t>(band, 0, count - 1);
    return static_cast<Color>(range.inverse ? range.last - step : range.first + step);
}

void Render_gradient_rectangle(Rect area, Point vector_start, Point vector_end)
{
    if (vector_start == vector_end) return;

    const Color_cache_scope cache;
    const std::int64_t total = Truncated_root(static_cast<double>(Squared_length(vector_end - vector_start)));
    const Distance_along distance_of(vector_start, vector_end);

    area = Intersection(area, View_limits());
    for (int y = area.y; y <= area.bottom(); ++y) Paint_gradient_row({y, area.x, area.right()}, total, distance_of);
    Refresh_screen_area(area);
}

void Render_gradient_circle(const Circle& circle, Point light)
{
    const auto to_center = static_cast<double>(Squared_length(circle.center - light));
    const auto to_rim = static_cast<double>(circle.limit);
    // The square of distance plus radius, multiplied out. With the centre 3 away, radius 5 and
    // limit 25: 9 + 25 + 30 = 64, which is 8 squared.
    Paint_round_gradient(circle, light, to_center + to_rim + 2 * circle.radius * std::sqrt(to_center));
}

void Render_gradient_ellipse(const Ellipse& ellipse, Point light)
{
    const auto to_center = static_cast<double>(Squared_length(ellipse.center - light));
    const auto to_corner = static_cast<double>(Squared_length({ellipse.radius_x, ellipse.radius_y}));
    // The corner of the bounding box stands in for the farthest rim point, which gives an upper
    // bound without searching the outline.
    Paint_round_gradient(ellipse, light, to_center + to_corner + 2 * std::sqrt(to_center * to_corner));
}
