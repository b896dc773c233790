#pragma once

#include "core/color/palette.h"

#include <optional>
#include <span>
#include <vector>

/// The ways in which the Amiga shows more colours than its palette holds.
enum class Amiga_mode {
    Plain,
    Half_brite,  ///< Colours 32 to 63 are the first 32 at half their brightness.
    Ham6,        ///< Hold and modify: a pixel is one of 16 colours, or its left neighbour with one component changed.
    Ham8,        ///< The same with 64 colours.
};

/// Adds the colours that the mode can make from the first ones, or a spread of them. Unless the mode is plain,
/// that cuts the whole palette to 6 bits a component.
void Expand_HAM_palette(Palette& palette, Amiga_mode mode);

/// Turns the codes of a hold-and-modify picture into the nearest colours of its expanded palette.
class Ham_decoder {
public:
    Ham_decoder(const Palette& palette, Amiga_mode mode);

    /// In place.
    void decode(std::span<Color> row);

private:
    Color nearest(Rgb rgb);

    Palette palette_;  ///< On the scale of the codes: 6 bits a component.
    int value_bits_;
    std::vector<std::optional<Color>> nearest_;  ///< The searches made so far, by colour.
};
