#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"
#include "core/picture/block.h"

#include <string_view>

// Drawing in the top window, in window units. All of it is clipped to the screen and marked for update.

void Window_put_cell(Point at, Color color);
void Window_fill_rectangle(Rect area, Color color);
/// One unit for each pixel.
void Window_draw_bitmap(Point at, Const_block_view bitmap);

struct Bevel_colors {
    Color top_left;      ///< The top row and the left column.
    Color bottom_right;  ///< The bottom row and the right column.
    Color corners;       ///< The top-right and the bottom-left corner.
    Color top_left_corner;
    Color bottom_right_corner;
};

void Window_draw_bevel_frame(Rect area, Bevel_colors colors);
void Window_draw_mono_frame(Rect area, Color color);
void Window_draw_raised_frame(Rect area);
void Window_draw_sunken_frame(Rect area);

/// A groove: a sunken frame with a raised one inside.
void Window_draw_double_frame(Rect area);

void Window_print(Point at, std::string_view text, Color ink, Color paper);

/// Black on light, as values and messages are.
void Window_print(Point at, std::string_view text);

/// Dark on light, as the names of things are.
void Window_print_label(Point at, std::string_view text);

/// At most `length` characters, the last one an ellipsis when the text is longer.
void Window_print_truncated(Point at, std::string_view text, int length, Color ink, Color paper);

void Window_draw_font_glyph(Point at, char glyph, Color ink, Color paper);

/// Digits and the signs plus, minus and plus-minus, 6 units wide each; anything else is a blank.
void Window_print_small_digits(Point at, std::string_view text, Color ink, Color paper);

/// One of the skin's drive icons, 8 units square; nothing for a number that the skin has no icon for.
void Window_draw_skin_icon(Point at, int icon);

/// A bar of 16 by 64 units that runs from the first colour at the top to the last at the bottom.
void Window_draw_vertical_gradient(Point at, Color first, Color last);

/// The black silhouette of a paintbrush preset, centred on a cell of 16 by 16 units that the caller has cleared.
void Window_draw_paintbrush_sample(Point at, int preset);

/// A striped marker 11 units high, with the top of its base at `at`. It points left for a direction of -1, right for 1.
void Window_draw_palette_arrow(Point at, Color color, int direction);
