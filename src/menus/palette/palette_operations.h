#pragma once

#include "core/color/palette.h"
#include "menus/selection.h"

#include <array>
#include <optional>
#include <span>

// The arithmetic of the palette editor. Results are left unrounded: `Send_palette_to_screen` takes them to the
// RGB levels. `usage` is the number of pixels of each colour.

// Changing colours where they are.

/// Gives all the colours their average, weighted by their pixels unless they have none.
void Merge_colors(Palette& palette, const Color_counts& usage, std::span<const Color> colors);
void Gray_colors(Palette& palette, Selection colors);
void Negate_colors(Palette& palette, Selection colors);

/// Makes a gradient between the two ends.
void Spread_colors(Palette& palette, Selection colors);

/// Writes as many of the colours as fit from `target` on.
void Paste_colors(Palette& palette, std::span<const Rgb> colors, int target);

/// Fills the unused entries with the selected colours, over and over.
void Zap_unused_colors(Palette& palette, const Color_counts& usage, Selection colors);

/// Red, green and blue, or hue, saturation and lightness: values of 0 to 255, or offsets of -255 to 255.
using Channels = std::array<int, 3>;

/// Adds to the components, as far as they go.
void Shift_colors_rgb(Palette& palette, Selection colors, Channels offsets);

/// Turns the hue, and moves saturation and lightness by a share of their way to either end.
/// Greys that are selected together with other colours stay grey.
void Shift_colors_hsl(Palette& palette, Selection colors, Channels offsets);

// Moving colours. The counts move along, and the result is the table that takes the pixels to their new colours.

Color_table Invert_colors(Palette& palette, Color_counts& usage, Selection colors);

/// The block must fit at `target`.
Color_table Swap_color_blocks(Palette& palette, Color_counts& usage, Selection block, int target);

/// The brightest come first; by hue, within each hue and after the greys. Equal colours keep their order.
enum class Sort_order { Hue_and_lightness, Lightness };
Color_table Sort_colors(Palette& palette, Color_counts& usage, Selection colors, Sort_order order);

// Giving up colours. A `transparent` colour keeps an entry of its own, which no other pixels come to share.

/// Merges the nearest two of the used colours until none are equal and at most `limit` are left, which is 2 or more.
/// They end up at the start of the palette, and the rest is black.
Color_table Reduce_palette_colors(Palette& palette, Color_counts& usage, int limit, std::optional<Color> transparent);

/// Puts the shades into the four least used entries, whose pixels go to the nearest colour that is left.
Color_table Place_safety_colors(Palette& palette, Color_counts usage, const std::array<Rgb, 4>& shades,
                                std::optional<Color> transparent);
