#pragma once

#include "core/color/palette.h"

#include <span>

/// All three from 0 to 255. The hue is 0 for red, 85 for green and 170 for blue.
struct Hsl {
    std::uint8_t hue = 0;
    std::uint8_t saturation = 0;
    std::uint8_t lightness = 0;

    friend constexpr bool operator==(Hsl, Hsl) = default;
};

Hsl Convert_rgb_to_hsl(Rgb rgb);
Rgb Convert_hsl_to_rgb(Hsl hsl);

/// The square of the perceived brightness, on a scale that is only good for comparing.
constexpr int Weighted_brightness(Rgb rgb)
{
    return 26 * 26 * rgb.red * rgb.red + 55 * 55 * rgb.green * rgb.green + 19 * 19 * rgb.blue * rgb.blue;
}

/// The fixed palette of true-colour pictures, whose indices have the bits rrrgggbb.
void Fill_rgb332_palette(Palette& palette);

constexpr Color Rgb332_color(Rgb rgb)
{
    return static_cast<Color>((rgb.red & 0xE0) | (rgb.green >> 5 << 2) | (rgb.blue >> 6));
}

/// Maps a run of triples to indices into the palette of `Fill_rgb332_palette`.
void Reduce_truecolor_to_256(std::span<const Rgb> source, Color* destination);
