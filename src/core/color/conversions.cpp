/*
 * Converts colours between RGB and HSL, with hue, saturation and lightness each scaled to 0 to
 * 255, and reduces truecolour pixels to single-byte colours. The way back from HSL derives a low
 * and a high limit and reads the three components off the hue circle, a third of a turn apart.
 */
#include "core/color/conversions.h"

#include <algorithm>

// Results are truncated, so the precision of every step shows in them: the mix of float and double is deliberate.

namespace {

constexpr double Hue_sixth = 42.5;

/// One of red, green and blue, from its place on the hue circle (0 to 1) and the range that it moves in.
std::uint8_t Component_at_hue(double place, float low, float high)
{
    // Callers add or subtract a third, so the place may lie up to one third outside the circle and
    // is wrapped once.
    auto t = static_cast<float>(place);
    if (t < 0) t += 1;
    if (t > 1) t -= 1;

    float value = low;
    if (t < 1.0 / 6) {
        value = low + (high - low) * 6 * t;
    } else if (t < 0.5) {
        value = high;
    } else if (t < 2.0 / 3) {
        value = static_cast<float>(low + (2.0 / 3 - t) * 6 * (high - low));
    }
    return static_cast<std::uint8_t>(value * 255);
}

}  // namespace

Hsl Convert_rgb_to_hsl(Rgb rgb)
{
    constexpr double unit = 1.0 / 255;
    const double red = rgb.red * unit;
    const double green = rgb.green * unit;
    const double blue = rgb.blue * unit;
    const auto [min, max] = std::minmax({red, green, blue});

    const double lightness = (max + min) * 0.5;
    Hsl hsl{.lightness = static_cast<std::uint8_t>(lightness * 255)};
    // A grey keeps hue and saturation 0; going on would divide by a span of zero.
    if (max == min) return hsl;

    const double span = max - min;
    const double saturation = span / (lightness <= 0.5 ? max + min : 2 - (max + min));
    const double hue = red == max     ? (green - blue) * Hue_sixth / span
                       : green == max ? 2 * Hue_sixth + (blue - red) * Hue_sixth / span
                                      : 4 * Hue_sixth + (red - green) * Hue_sixth / span;
    // Reds that lean to blue come out negative and wrap: (255, 0, 51) gives -8.5, then 246.5,
    // stored as 246.
    hsl.hue = static_cast<std::uint8_t>(hue < 0 ? hue + 255 : hue);
    hsl.saturation = static_cast<std::uint8_t>(saturation * 255);
    return hsl;
}

Rgb Convert_hsl_to_rgb(Hsl hsl)
{
    if (hsl.saturation == 0) return {hsl.lightness, hsl.lightness, hsl.lightness};

    constexpr float unit = 1.0F / 255;
    const float hue = hsl.hue * unit;
    const float saturation = hsl.saturation * unit;
    const float lightness = hsl.lightness * unit;
    const float high =
        lightness <= 0.5F ? (saturation + 1) * lightness : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    return {Component_at_hue(hue + 1.0 / 3, low, high), Component_at_hue(hue, low, high),
            Component_at_hue(hue - 1.0 / 3, low, high)};
}

void Fill_rgb332_palette(Palette& palette)
{
    // The index holds three bits of red, three of green and two of blue, so 255 gives (224, 224,
    // 192).
    for (int i = 0; i < Color_count; ++i) palette[i] = Make_rgb(i & 0xE0, (i & 0x1C) << 3, (i & 0x03) << 6);
}

void Reduce_truecolor_to_256(std::span<const Rgb> source, Color* destination)
{
    for (const Rgb rgb : source) *destination++ = Rgb332_color(rgb);
}
