#pragma once

#include "core/picture/page.h"
#include "draw/figures.h"

/// The range of the main picture that the gradient tools use.
extern int Current_gradient;

/// Makes a range of the main picture the active gradient. One whose colours are the wrong way round flashes.
void Load_gradient_data(int range);

/// The colour of the active gradient at `distance` out of `total`, with its random mix.
/// The position of the pixel only matters for dithering.
Color Gradient_color(std::int64_t distance, std::int64_t total, Point pixel);

// These paint the active gradient through the drawing modes, inside the view. No preview may be left in their bounds.

/// The gradient runs along the vector, and is mirrored behind its start. A vector of no length paints nothing.
void Render_gradient_rectangle(Rect area, Point vector_start, Point vector_end);

/// The gradient spreads out from the light.
void Render_gradient_circle(const Circle& circle, Point light);
void Render_gradient_ellipse(const Ellipse& ellipse, Point light);
