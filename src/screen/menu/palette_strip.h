#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

#include <optional>

// The page of colours at the right of the tool bar, and the indicator of the fore and back colours beside it.
// Callers erase the cursor around whatever draws.

extern int Menu_cells_X, Menu_cells_Y;  ///< The columns and rows shown: those of the settings, as far as they fit.
extern int Menu_palette_cell_width;     ///< In menu units.
extern Color First_color_in_palette;    ///< The colour of the first cell.

/// Fits the cells to the screen and the settings.
void Compute_palette_cell_layout();

/// The same after a change of the settings, which may also turn the arrows of the two scroll buttons.
void Apply_palette_layout();

/// Where the colour's cell lies, in menu units inside the tool bar; nothing for a colour that is not on the page.
std::optional<Rect> Palette_cell(Color color);

/// The part of the colour's cell that shows the colour: all of it, less a unit of black on the right and at the bottom
/// when the colours are separated, and never below the tool bar.
std::optional<Rect> Palette_cell_fill(Color color);

/// For a pointer over the cells; nothing when its cell lies past the last colour.
std::optional<Color> Palette_color_under_mouse();

/// Moves the page by one column (one row, when the colours run along the rows) or by a whole page.
enum class Palette_scroll { Back, Page_back, Forward, Page_forward };
void Scroll_menu_palette(Palette_scroll scroll);

/// Scrolls as little as it takes to show `Fore_color`.
void Scroll_palette_to_fore_color();

/// Set the colour and show it.
void Select_fore_color(Color color);
void Select_back_color(Color color);

void Draw_menu_palette();
void Draw_color_indicator();
