#pragma once

#include "core/enum_array.h"
#include "core/geometry.h"
#include "core/input/menu_button_id.h"
#include "core/settings/config.h"

struct Bar_images;

// The menu is three bars at the bottom of the screen. Everything in it is placed in menu units,
// each `Menu_factor_X` by `Menu_factor_Y` screen pixels.

struct Menu_bar {
    int height = 0;              ///< In menu units.
    int top = 0;                 ///< In menu units below `Menu_Y`.
    Menu_button_id last_button;  ///< The bar's buttons follow those of the bar before it.
};

extern Enum_array<Menu_bar_id, Menu_bar, Menu_bar_count> Menu_bars;

extern int Menu_height;       ///< Of the visible bars together, in menu units.
extern bool Menu_is_visible;  ///< False while a window is open, when nothing may draw in the menu.

/// Whether the main loop last found the pointer over the menu or the magnifier's separator.
extern bool Cursor_in_menu;

/// Whether the pointer is over the menu or the magnifier's separator now.
bool Mouse_is_in_menu();

/// Stacks the visible bars, which sets `Menu_height` and `Menu_Y`.
void Compute_menu_bar_positions();

/// Where a rectangle of a bar's units lies on the screen.
Rect Bar_area_on_screen(Menu_bar_id bar, Rect units);

/// Whether the bar may be drawn on: it is shown, and no window is open.
bool Bar_is_in_play(Menu_bar_id bar);

/// The bar's images in the current skin. They are narrower than the screen.
Bar_images& Images_of_bar(Menu_bar_id bar);

/// Shows and marks a part of the bar's working image, when the bar is in play.
void Show_bar_area(Menu_bar_id bar, Rect units);

/// Draws all the bars with everything on them; the status line's coordinates and file name only while no window is
/// open.
void Draw_menu();

/// Gives the screen `Main_palette`, chooses the menu colours from it, and draws the picture area and the menu afresh.
void Redraw_in_main_palette();

/// Draws the menu and the picture area after a change of the video mode.
void Draw_new_screen();

/// The width of each layer's button in menu units, as `Draw_layer_bar` last chose it.
extern int Layer_button_width;

/// Draws a button for each layer of the main picture.
void Draw_layer_bar();
