#pragma once

#include "draw/tools/gesture.h"

#include <vector>

// The tools that collect vertices, show them by inverting the screen, and only paint at the end.

void Polyfill_12_0();
void Polyfill_12_8();
void Polyfill_0_8();
void Polyfill_12_9();

/// The first three also collect the outline of the lasso.
void Filled_polyform_12_0();
void Filled_polyform_0_8();
void Filled_polyform_12_8();
void Filled_contour_0_8();

/// For a press while a `Polyform` is on the stack. With the outline's own button it grows to the paintbrush;
/// any other press is meant to close it, and gives false.
[[nodiscard]] bool Extend_filled_polyform();

/// Hands over the vertices, takes their preview off the screen, and shows the paintbrush again.
/// The cursor must be off the screen.
std::vector<Point> Take_collected_vertices();
