#pragma once

#include "core/color/palette.h"

// Each search gives the entry of `Main_palette` that is nearest to a colour: the first of equally near ones,
// and 0 when every entry is skipped.

/// By a weighted distance in integers, which is cheap enough for every pixel. Skips `Exclude_color`.
Color Closest_color_not_excluded(Rgb target);
Color Closest_color_any(Rgb target);
/// The same as the last, in another palette.
Color Closest_color_in(const Palette& palette, Rgb target);

/// By a distance that also weighs the brightness. Skips `Exclude_color`.
Color Closest_color_perceptual(Rgb target);
Color Closest_color_perceptual_except(Rgb target, Color skipped);
