#pragma once

#include "core/color/palette.h"
#include "draw/figures.h"

// Single pixels of the main picture, in picture coordinates. Nothing here takes an undo step or marks the screen.

/// Writes a point inside the picture to the current layer, and recomposes it. With `show`, for which the point must
/// be inside the view, the screen follows.
void Plot_pixel_in_layer_and_screen(int x, int y, Color color, bool show);

/// The colour that the picture shows at a point inside it.
Color Fetch_visible_pixel(int x, int y);

/// A point inside the picture of the current layer, as it was before the change under way.
Color Pick_backup_layer_pixel(int x, int y);

/// Paints a point inside the view through the sieve, the stencil, the mask and the drawing effect, and shows it.
void Display_pixel(int x, int y, Color color);
void Display_row(Row_span row, Color color);

// The following do nothing outside the view.

/// As `Display_pixel`.
void Pixel_clipped(Point point, Color color);

/// Change the screen alone: to a colour, to the inverse of what it shows, to the inverse of the picture as it was
/// after the last change, and back to the picture.
void Pixel_figure_preview(Point point, Color color);
void Pixel_figure_preview_xor(Point point);
void Pixel_figure_preview_xorback(Point point);
void Pixel_figure_clear_preview(Point point);
