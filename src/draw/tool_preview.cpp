#include "draw/tool_preview.h"

#include "draw/brush.h"
#include "draw/brush_transforms.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "draw/stamp.h"
#include "screen/cursor.h"
#include "screen/view.h"

#include <cmath>

std::optional<Point> Brush_rotation_center;

namespace {

/// The corners of the brush, turned by the angle from the x axis to `direction`.
Quad Corners_turned_towards(Point center, Point direction)
{
    if (direction == Point{}) return Turned_brush_corners(center, 1, 0);

    const auto cosine = static_cast<float>(direction.x / std::sqrt(Squared_length(direction)));
    const float sine = std::sin(std::acos(cosine));
    return Turned_brush_corners(center, cosine, direction.y > 0 ? -sine : sine);
}

/// The frame of the brush, and a lever from its centre to the paintbrush.
void Invert_brush_outline()
{
    const Point center = Brush_rotation_center.value_or(Center_of_hanging_brush());

    Pixel_figure_preview_xor(center);
    Preview_line_xor(center, Paintbrush_position());

    const Quad corners = Corners_turned_towards(center, Paintbrush_position() - center);
    for (std::size_t i = 0; i < corners.size(); ++i) Preview_line_xor(corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace

Point Center_of_hanging_brush()
{
    return Paintbrush_position() + Point{Brush_width / 2 - Brush_width, 0};
}

void Install_tool_preview()
{
    Tool_preview_hook = {
        .draw_paintbrush = [] { Preview_paintbrush(Paintbrush_position()); },
        .erase_paintbrush = [] { Erase_paintbrush_preview(Paintbrush_position()); },
        .invert_brush_outline = Invert_brush_outline,
    };
}
