#pragma once

#include "draw/figures.h"

#include <span>

// Transforms that resample the brush. Each keeps the brush's palette and centres its handle; when the result is too
// large it flashes and the old brush stays. Their previews change only the screen. Places are in picture pixels.

/// To the rectangle between two opposite corners, mirrored along each axis on which `to` comes before `from`.
void Stretch_brush(Point from, Point to);
void Preview_stretched_brush(Point from, Point to);

/// By an angle in radians, anticlockwise on the screen.
void Rotate_brush(float angle);
void Preview_rotated_brush(Point center, float angle);

/// Where a rotation by the angle of that cosine and sine takes the corner pixels.
Quad Turned_brush_corners(Point center, float cosine, float sine);

/// The corners lie on the edges of pixels: those of an unchanged brush are its width and its height apart.
void Distort_brush(const Quad& corners);
void Preview_distorted_brush(const Quad& corners);

/// Takes the brush from what a polygon and its outline cover of the current layer, inside the view. With `clear` those
/// pixels become the back colour, for which the caller takes the undo step and redraws.
void Capture_brush_with_lasso(std::span<const Point> vertices, bool clear);
