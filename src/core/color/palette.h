#pragma once

#include <array>
#include <cstdint>

/// An index into a palette: what a pixel holds.
using Color = std::uint8_t;

constexpr int Color_count = 256;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};
static_assert(sizeof(Rgb) == 3, "A palette or a row of triples is read and written as it lies in memory.");

/// The triple of three components computed in `int`, each cut to its low 8 bits.
constexpr Rgb Make_rgb(int red, int green, int blue)
{
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

using Palette = std::array<Rgb, Color_count>;
using Color_table = std::array<Color, Color_count>;           ///< The colour that each colour becomes.
using Color_tags = std::array<bool, Color_count>;             ///< A set of colours.
using Color_counts = std::array<std::uint32_t, Color_count>;  ///< The number of pixels of each colour.

constexpr Color_table Identity_table()
{
    Color_table table{};
    for (int color = 0; color < Color_count; ++color) table[color] = static_cast<Color>(color);
    return table;
}

// Between components of 0 to 255 and components of 0 to 63.

constexpr Rgb Rgb_to_6bit(Rgb rgb)
{
    return Make_rgb(rgb.red >> 2, rgb.green >> 2, rgb.blue >> 2);
}

constexpr Rgb Rgb_to_8bit(Rgb rgb)
{
    const auto widen = [](int component) { return component << 2 | component >> 4; };
    return Make_rgb(widen(rgb.red), widen(rgb.green), widen(rgb.blue));
}

void Palette_components_to_6bit(Palette& palette);
void Palette_components_to_8bit(Palette& palette);
