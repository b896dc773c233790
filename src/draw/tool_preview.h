#pragma once

#include "core/geometry.h"

#include <optional>

/// The picture pixel that the brush is being turned about; none before the first click of that operation.
extern std::optional<Point> Brush_rotation_center;

/// Until that click, the brush hangs unturned from the paintbrush by its right edge.
Point Center_of_hanging_brush();

/// Gives the mouse cursor the previews that go with it: the paintbrush, and the outline of a brush being turned.
void Install_tool_preview();
