#pragma once

#include "core/color/palette.h"

// The screen shows the picture's palette, so the interface has to borrow its colours from there.

enum class Menu_shade;

extern Color MC_Black, MC_Dark, MC_Light, MC_White;

/// Marks the transparent pixels of the skin's sprites. It is none of the four shades, and is never drawn.
extern Color MC_Trans;

/// A window's face and its two bevels, and what stands out on black. Each is one of the four shades.
extern Color MC_Window, MC_Lighter, MC_Darker, MC_OnBlack;

/// Sets the menu colours to the current skin's own indices.
void Take_menu_colors_from_skin();

/// Chooses the entries of the palette that look most like the skin's shades, and recolours the skin to match.
void Choose_menu_colors(const Palette& palette);

/// Gives the screen the palette, which is rounded in place, and chooses the menu colours from it. Draws nothing.
void Show_palette(Palette& palette);

/// Follows `Choose_menu_colors` while a window is open: recolours the top window and the menu,
/// on the screen and where windows hide them.
void Repaint_after_menu_color_change();

/// What to put into a palette for a shade: the skin's colour, unless the RGB levels cannot show its shades.
Rgb Menu_color_rgb(Menu_shade shade);

/// The entry of the palette that stands for a shade now.
Color Menu_color_index(Menu_shade shade);
