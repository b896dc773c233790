#pragma once

#include "core/settings/effect_settings.h"

// A drawing effect turns the colour that a tool paints at a point of the picture into the colour to store there.

using Effect = Color (*)(int x, int y, Color color);

/// The effect of whichever of shade, quick shade, transparency, smooth and tiling is on, or else `No_effect`.
extern Effect Effect_function;

Color No_effect(int x, int y, Color color);

/// These go by the pixel underneath, its neighbours or the brush, and ignore the painted colour.
Color Effect_shade(int x, int y, Color color);
Color Effect_quick_shade(int x, int y, Color color);
Color Effect_smooth(int x, int y, Color color);
Color Effect_tiling(int x, int y, Color color);

/// The four methods of transparency. The last blends in the fore colour, as strongly as the painted colour is bright.
Color Effect_interpolated_colorize(int x, int y, Color color);
Color Effect_additive_colorize(int x, int y, Color color);
Color Effect_substractive_colorize(int x, int y, Color color);
Color Effect_alpha_colorize(int x, int y, Color color);

/// Each switches one mode. Only one effect is on at a time, and smear goes with none but transparency.
void Toggle_shade_mode();
void Toggle_quick_shade_mode();
void Toggle_transparency_mode();
void Toggle_smooth_mode();
void Toggle_tiling_mode();
void Toggle_smear_mode();

/// Switches transparency on, or leaves it on, with the method now in `Colorize_current_mode`.
void Switch_transparency_on();

/// These modes go with any other.
void Toggle_stencil_mode();
void Toggle_mask_mode();
void Toggle_sieve_mode();

/// These two change what the screen shows, and expect the cursor to be on it.
void Toggle_snap_mode();
void Toggle_grid_display();

/// Every mode but the display of the grid.
void Switch_effects_off();
