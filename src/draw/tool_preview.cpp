#include "draw/tool_preview.h"

#include "draw/brush.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "draw/stamp.h"
#include "screen/cursor.h"
#include "screen/view.h"

#include <cmath>

namespace {

/// Turns a point about the origin by the angle from the x axis to `direction`.
Point Turned_towards(Point point, Point direction)
{
    if (direction == Point{}) return point;

    const auto cosine = static_cast<float>(direction.x / std::sqrt(Squared_length(direction)));
    const float sine = std::sin(std::acos(cosine));
    return Rotate_coordinates(point, cosine, direction.y > 0 ? -sine : sine);
}

/// The frame of the brush, and a lever from its centre to the paintbrush.
void Invert_brush_outline()
{
    const Rect box{1 - Brush_width / 2, 1 - Brush_height / 2, Brush_width, Brush_height};
    // Until a click fixes the centre, the brush hangs unturned from the pointer by its right edge.
    const Point center = Brush_rotation_center.value_or(Paintbrush_position() - Point{box.right(), 0});

    Pixel_figure_preview_xor(center);
    Preview_line_xor(center, Paintbrush_position());

    std::array<Point, 4> corners{
        {box.origin(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
    for (Point& corner : corners) corner = center + Turned_towards(corner, Paintbrush_position() - center);
    for (std::size_t i = 0; i < corners.size(); ++i) Preview_line_xor(corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace

void Install_tool_preview()
{
    Tool_preview_hook = {
        .draw_paintbrush = [] { Preview_paintbrush(Paintbrush_position()); },
        .erase_paintbrush = [] { Erase_paintbrush_preview(Paintbrush_position()); },
        .invert_brush_outline = Invert_brush_outline,
    };
}
