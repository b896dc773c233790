#pragma once

#include "core/enum_array.h"
#include "core/geometry.h"
#include "core/input/menu_button_id.h"

// The menu is three bars at the bottom of the screen. Everything in it is placed in menu units,
// each `Menu_factor_X` by `Menu_factor_Y` screen pixels.

/// From the bottom of the screen up.
enum class Bar_id { Status, Layers, Tools };
constexpr int Bar_count = 3;

struct Menu_bar {
    int height = 0;              ///< In menu units.
    int top = 0;                 ///< In menu units below `Menu_Y`.
    Menu_button_id last_button;  ///< The bar's buttons follow those of the bar before it.
};

extern Enum_array<Bar_id, Menu_bar, Bar_count> Menu_bars;

extern int Menu_height;       ///< Of the visible bars together, in menu units.
extern bool Menu_is_visible;  ///< False while a window is open, when nothing may draw in the menu.

/// Whether the main loop last found the pointer over the menu or the magnifier's separator.
extern bool Cursor_in_menu;

/// Whether the pointer is over the menu or the magnifier's separator now.
bool Mouse_is_in_menu();

/// Stacks the visible bars, which sets `Menu_height` and `Menu_Y`.
void Compute_menu_bar_positions();

/// Where a rectangle of a bar's units lies on the screen.
Rect Bar_area_on_screen(Bar_id bar, Rect units);

/// Draws all the bars with everything on them.
void Draw_menu();

/// The width of each layer's button in menu units, as `Draw_layer_bar` last chose it.
extern int Layer_button_width;

/// Draws a button for each layer of the main picture.
void Draw_layer_bar();
