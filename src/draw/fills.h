#pragma once

#include "core/picture/block.h"

#include <span>

// All of these expect the cursor to be off the screen.

/// Paints the inside and the outline of a polygon of one vertex or more, through the drawing modes and inside the
/// view. The caller takes the undo step. When memory is short it flashes and paints nothing.
void Fill_polygon_with_outline(std::span<const Point> vertices, Color color);

/// What the seed fill knows of a pixel.
enum Fill_mark : Color { Fill_barrier, Fill_candidate, Fill_reached };

/// Marks as reached the candidates that sides, not corners, connect to the candidate `seed`, and returns their
/// bounds. Throws `std::bad_alloc`.
Rect Seed_fill_marked_region(Block_view marks, Point seed);

/// Paints the area of one colour around the paintbrush position, through the drawing modes and as far as the view
/// reaches. Takes its own undo step and ends the modification, unless the paintbrush is outside the view.
void Flood_fill_at_brush(Color color);

/// Gives `color` to every pixel of the current layer that has the colour under the paintbrush, unless the stencil
/// protects it. No other drawing mode applies. The caller takes the undo step.
void Replace_color_under_brush(Color color);
