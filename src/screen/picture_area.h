#pragma once

#include "core/picture/block.h"

// Drawing in the two views above the menu. Positions are in picture pixels unless they say otherwise,
// and may lie anywhere: what a view does not show is left out.

/// Draws both views, the separator and the picture's limits, and marks them.
void Redraw_picture_area();

void Draw_magnifier_separator();

/// The dotted lines along the picture's right and bottom edges.
void Draw_picture_limits();

/// Shows one point in the main view and, with the magnifier on, in the magnified one. Marks nothing.
void Pixel_preview(int x, int y, Color color);

/// Follows drawing with `Pixel_preview`: puts the grid back over the area and marks it in both views.
/// A negative width or height reaches left or up from the origin.
void Refresh_screen_area(Rect area);

/// Draws the grid, when it is shown, over an area of the magnified view given in screen pixels.
void Draw_magnifier_grid(Rect area);

/// Inverts and marks an area in both views, so that a second call takes it back.
void Invert_picture_area(Rect area);

/// Invert and mark a line of picture pixels in the magnified view alone.
void Magnifier_horizontal_XOR_line(Point start, int length);
void Magnifier_vertical_XOR_line(Point start, int length);

/// Shows a bitmap, but for its transparent pixels, in both views and beyond the picture's edges too; and marks it.
void Display_cut_out(Const_block_view bitmap, Point corner, Color transparent);

// The paintbrush preview. Each of these keeps inside the view limits, draws in both views, and marks what it drew.

/// Shows a bitmap with its top-left corner at `corner`, but for its transparent pixels.
void Display_brush_color(Const_block_view brush, Point corner, Color transparent);

/// The same with all its other pixels in one colour.
void Display_brush_mono(Const_block_view brush, Point corner, Color transparent, Color color);

/// Shows the picture again in that area.
void Clear_brush(Rect area);
