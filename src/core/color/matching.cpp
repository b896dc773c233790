/*
 * Finds the palette index nearest to a colour by scanning the entries and keeping the lowest
 * score. The public searches share that scan and differ in the palette, the score and the
 * predicate that skips indices. `Exclude_color` is read during the scan and nothing is cached, so
 * a change to it or to the palette counts from the next call on.
 */
#include "core/color/matching.h"

#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"

#include <cmath>
#include <limits>

namespace {

/// The first entry with the lowest score below `worst`. Nothing beats a score of 0, so that ends the search.
template <typename Score>
Color Best_entry(const Palette& palette, Score worst, auto&& is_skipped, auto&& score_of)
{
    Color best = 0;
    Score best_score = worst;
    for (int color = 0; color < Color_count && best_score > 0; ++color) {
        if (is_skipped(color)) continue;
        const Score score = score_of(palette[color]);
        if (score < best_score) {
            best = static_cast<Color>(color);
            best_score = score;
        }
    }
    return best;
}

/// The "red mean" approximation: red differences count for more among reds, blue ones elsewhere.
int Weighted_distance(Rgb a, Rgb b)
{
    const int red = a.red - b.red;
    const int green = a.green - b.green;
    const int blue = a.blue - b.blue;
    const int mean_red = (a.red + b.red) / 2;
    // The shifts come after the multiplications, whose largest product, 767 * 255 * 255, still
    // fits in 32 bits. From pure red to black, `mean_red` is 127 and the score is 639 * 65025 >> 8
    // = 162308.
    return 4 * green * green + ((512 + mean_red) * red * red >> 8) + ((767 - mean_red) * blue * blue >> 8);
}

Color Closest_weighted(const Palette& palette, Rgb target, auto&& is_skipped)
{
    return Best_entry(palette, std::numeric_limits<int>::max(), is_skipped,
                      [&](Rgb entry) { return Weighted_distance(entry, target); });
}

float Brightness(Rgb rgb)
{
    return static_cast<float>(
        std::sqrt(0.3025 * rgb.green * rgb.green + 0.0676 * rgb.red * rgb.red + 0.0361 * rgb.blue * rgb.blue));
}

float Perceived_distance(Rgb a, Rgb b)
{
    const double green = 0.55 * (a.green - b.green);
    const double red = 0.26 * (a.red - b.red);
    const double blue = 0.19 * (a.blue - b.blue);
    return static_cast<float>(std::sqrt(green * green + red * red + blue * blue));
}

Color Closest_perceptual(Rgb target, auto&& is_skipped)
{
    // Distance and brightness gap both stay below 163, so the first entry that is not skipped
    // beats this start.
    constexpr float beyond_any_score = 400.10776F;
    const float brightness = Brightness(target);
    return Best_entry(Main_palette, beyond_any_score, is_skipped, [&](Rgb entry) {
        const float distance = Perceived_distance(entry, target);
        // Cutting off the fraction makes brightness gaps below 1 count as 0.
        const float brightness_gap = std::abs(std::trunc(brightness - Brightness(entry)));
        // Three quarters distance and one quarter brightness gap: a gap of 10 at a distance of 20
        // scores 17.5.
        return (brightness_gap - distance) * 0.25F + distance;
    });
}

}  // namespace

Color Closest_color_not_excluded(Rgb target)
{
    return Closest_weighted(Main_palette, target, [](int color) { return Exclude_color[color]; });
}

Color Closest_color_any(Rgb target)
{
    return Closest_color_in(Main_palette, target);
}

Color Closest_color_in(const Palette& palette, Rgb target)
{
    return Closest_weighted(palette, target, [](int) { return false; });
}

Color Closest_color_perceptual(Rgb target)
{
    return Closest_perceptual(target, [](int color) { return Exclude_color[color]; });
}

Color Closest_color_perceptual_except(Rgb target, Color skipped)
{
    return Closest_perceptual(target, [skipped](int color) { return Exclude_color[color] || color == skipped; });
}
