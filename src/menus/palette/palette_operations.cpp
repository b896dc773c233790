/*
 * Computes new palettes, and for operations that move or drop colours also the table from old
 * pixel values to new ones. The operations that work in place write just the palette. Moves are
 * first expressed as an order of entries, which one shared step applies to colours and counts
 * together. Reduction packs the used colours into a list and merges the nearest pairs, correcting
 * the table after each merge. Where an entry may be overwritten before it is read, a copy of the
 * palette is taken first.
 */
#include "menus/palette/palette_operations.h"

#include "core/arithmetic.h"
#include "core/color/conversions.h"
#include "core/color/matching.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Serves both as the ceiling for merged counts and as a count that puts an entry last among the
// least used.
constexpr std::uint64_t Most_pixels = std::numeric_limits<Color_counts::value_type>::max();

/// The colour that has `component_of(&Rgb::red)` for its red, and so on.
Rgb Rgb_from(auto&& component_of)
{
    // The cast keeps the low eight bits only, so `component_of` has to give values of 0 to 255.
    const auto component = [&](auto member) { return static_cast<std::uint8_t>(component_of(member)); };
    return {component(&Rgb::red), component(&Rgb::green), component(&Rgb::blue)};
}

struct Weighted_color {
    Rgb rgb;
    std::uint64_t pixels = 0;
};

/// At least one of them has pixels.
Weighted_color Blend(std::span<const Weighted_color> parts)
{
    // The sums have 64 bits, as the counts of several entries together can exceed 32. Red 100 with
    // 3 pixels and red 200 with 1 give 500 / 4 = 125.
    std::uint64_t pixels = 0;
    for (const Weighted_color& part : parts) pixels += part.pixels;
    const auto average = [&](auto component) {
        std::uint64_t sum = 0;
        for (const Weighted_color& part : parts) sum += part.pixels * part.rgb.*component;
        return sum / pixels;
    };
    return {Rgb_from(average), pixels};
}

bool Is_gray(Rgb rgb)
{
    return rgb.red == rgb.green && rgb.green == rgb.blue;
}

// A negative offset shrinks the value, a positive one shrinks its distance to 255, so the result
// can't leave the range for offsets of -255 to 255. From 200, an offset of -51 gives 160 and one
// of 51 gives 211.
std::uint8_t Move_towards_end(int value, int offset)
{
    return static_cast<std::uint8_t>(offset < 0 ? value * (255 + offset) / 255
                                                : 255 - (255 - value) * (255 - offset) / 255);
}

/// `order` tells for each entry which one's colour it gets.
Color_table Reorder(Palette& palette, Color_counts& usage, const Color_table& order)
{
    const Palette old_palette = palette;
    const Color_counts old_usage = usage;
    Color_table table{};
    for (const Color color : Identity_table()) {
        palette[color] = old_palette[order[color]];
        usage[color] = old_usage[order[color]];
        // The table is the inverse of `order`: if entry 5 gets the colour of entry 9, pixels of 9
        // must become 5. This fills the whole table only because `order` holds each entry exactly
        // once.
        table[order[color]] = color;
    }
    return table;
}

int Sort_key(Rgb rgb, Sort_order order)
{
    if (order == Sort_order::Lightness) return -Weighted_brightness(rgb);
    const Hsl hsl = Convert_rgb_to_hsl(rgb);
    // Greys form group -1, with keys of -511 to -256, below the -255 to 0 of hue 0, so the groups
    // never overlap. Lightness is subtracted to put the brighter colours first.
    const int group = hsl.saturation == 0 ? -1 : hsl.hue;
    return group * 256 - hsl.lightness;
}

struct Color_pair {
    int low = 0;
    int high = 0;
    // Stays at the maximum when there is no pair to choose, which the caller can tell from a
    // distance of 0.
    int distance = std::numeric_limits<int>::max();
    std::uint64_t pixels = 0;
};

/// Of equally near pairs, the first of those with the fewest pixels. No pair has the entry `kept`.
Color_pair Nearest_pair(const std::vector<Weighted_color>& colors, int kept)
{
    const int count = static_cast<int>(colors.size());
    Color_pair best;
    for (int low = 0; low < count; ++low) {
        for (int high = low + 1; high < count; ++high) {
            if (low == kept || high == kept) continue;
            const Rgb a = colors[low].rgb;
            const Rgb b = colors[high].rgb;
            const int distance = std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
            const std::uint64_t pixels = colors[low].pixels + colors[high].pixels;
            // Distance decides first and pixels only between equal distances; the strict
            // comparison keeps the earlier pair on a full tie.
            if (std::tie(distance, pixels) < std::tie(best.distance, best.pixels)) best = {low, high, distance, pixels};
        }
    }
    return best;
}

/// In ascending order. Among equally used entries, the higher ones are taken.
std::array<Color, 4> Least_used_colors(const Color_counts& usage)
{
    std::array<Color, 4> targets{255, 254, 253, 252};
    for (Color& target : targets) {
        for (int color = Color_count - 1; color >= 0; --color) {
            // Keeps the four distinct. An entry that a slot gives up for a less used one is open
            // again to the later slots.
            const bool taken = std::ranges::count(targets, color) > 0;
            if (!taken && usage[color] < usage[target]) target = static_cast<Color>(color);
        }
    }
    std::ranges::sort(targets);
    return targets;
}

}  // namespace

void Merge_colors(Palette& palette, const Color_counts& usage, std::span<const Color> colors)
{
    // Without any pixels, each colour weighs 1, which gives a plain average and spares `Blend` a
    // division by zero. For the same reason `colors` must not be empty.
    const bool used = std::ranges::any_of(colors, [&](Color color) { return usage[color] > 0; });
    std::vector<Weighted_color> parts;
    for (const Color color : colors) parts.push_back({palette[color], used ? usage[color] : 1});

    const Rgb merged = Blend(parts).rgb;
    for (const Color color : colors) palette[color] = merged;
}

void Gray_colors(Palette& palette, Selection colors)
{
    for (Rgb& rgb : Selected(palette, colors)) {
        // The weights add up to 100, so white stays at 255.
        const int gray = (30 * rgb.red + 59 * rgb.green + 11 * rgb.blue) / 100;
        rgb = Make_rgb(gray, gray, gray);
    }
}

void Negate_colors(Palette& palette, Selection colors)
{
    for (Rgb& rgb : Selected(palette, colors)) rgb = Rgb_from([&](auto component) { return 255 - rgb.*component; });
}

void Spread_colors(Palette& palette, Selection colors)
{
    const Rgb from = palette[colors.first()];
    const Rgb to = palette[colors.last()];
    // Is 0 for a single colour, but then the loop doesn't run and nothing is divided by it. From
    // 10 to 40 over four entries there are 3 steps, giving 20 and 30 between the ends.
    const int steps = colors.size() - 1;
    for (int step = 1; step < steps; ++step) {
        palette[colors.first() + step] = Rgb_from(
            [&](auto component) { return from.*component + step * (to.*component - from.*component) / steps; });
    }
}

void Paste_colors(Palette& palette, std::span<const Rgb> colors, int target)
{
    // Ten colours pasted at 250 are cut to the six entries that remain.
    const int count = std::min(static_cast<int>(colors.size()), Color_count - target);
    std::copy_n(colors.begin(), count, palette.begin() + target);
}

void Zap_unused_colors(Palette& palette, const Color_counts& usage, Selection colors)
{
    const Palette before = palette;
    for (const Color color : Identity_table()) {
        // Reads from the copy, since selected entries can be unused and already overwritten. With
        // 16 to 19 selected, entry 21 gets 21 % 4 = 1, the colour of 17.
        if (usage[color] == 0) palette[color] = before[colors.first() + color % colors.size()];
    }
}

void Shift_colors_rgb(Palette& palette, Selection colors, Channels offsets)
{
    const auto shifted = [&](int value, int channel) { return std::clamp(value + offsets[channel], 0, 255); };
    for (Rgb& rgb : Selected(palette, colors)) {
        rgb = Make_rgb(shifted(rgb.red, 0), shifted(rgb.green, 1), shifted(rgb.blue, 2));
    }
}

void Shift_colors_hsl(Palette& palette, Selection colors, Channels offsets)
{
    // Determined before the loop starts changing colours. A selection of nothing but greys is
    // tinted; in a mixed one, greys change in lightness only.
    const bool all_gray = std::ranges::all_of(Selected(palette, colors), Is_gray);
    for (Rgb& rgb : Selected(palette, colors)) {
        Hsl hsl = Convert_rgb_to_hsl(rgb);
        if (all_gray || !Is_gray(rgb)) {
            // The hue is a circle, so 250 + 10 comes out as 4 instead of stopping at the end.
            hsl.hue = static_cast<std::uint8_t>(Modulo(hsl.hue + offsets[0], 256));
            hsl.saturation = Move_towards_end(hsl.saturation, offsets[1]);
        }
        hsl.lightness = Move_towards_end(hsl.lightness, offsets[2]);
        rgb = Convert_hsl_to_rgb(hsl);
    }
}

Color_table Invert_colors(Palette& palette, Color_counts& usage, Selection colors)
{
    Color_table order = Identity_table();
    // With 4 to 7 selected, entry 4 gets the colour of 7 and 5 that of 6; entries outside the
    // selection keep their own.
    std::ranges::reverse(Selected(order, colors));
    return Reorder(palette, usage, order);
}

Color_table Swap_color_blocks(Palette& palette, Color_counts& usage, Selection block, int target)
{
    Color_table order = Identity_table();
    Move_selected(order, block, target);
    return Reorder(palette, usage, order);
}

Color_table Sort_colors(Palette& palette, Color_counts& usage, Selection colors, Sort_order order)
{
    std::array<int, Color_count> keys{};
    std::ranges::transform(palette, keys.begin(), [order](Rgb rgb) { return Sort_key(rgb, order); });

    Color_table sorted = Identity_table();
    // The entry number as second part of the key makes the order of equal colours definite, which
    // the sort alone doesn't promise.
    std::ranges::sort(Selected(sorted, colors), {}, [&](Color color) { return std::pair(keys[color], color); });
    return Reorder(palette, usage, sorted);
}

Color_table Reduce_palette_colors(Palette& palette, Color_counts& usage, int limit, std::optional<Color> transparent)
{
    Color_table table = Identity_table();
    std::vector<Weighted_color> colors;
    const auto give_entry = [&](Color color) {
        // The size before the insertion is the index that the colour is about to get.
        table[color] = static_cast<Color>(colors.size());
        colors.push_back({palette[color], usage[color]});
    };
    for (const Color color : Identity_table()) {
        if (usage[color] > 0) give_entry(color);
    }

    const bool transparent_is_used = transparent && usage[*transparent] > 0;
    while (true) {
        // The transparent colour's index is looked up again in each round, because removing an
        // entry can move it.
        const Color_pair pair = Nearest_pair(colors, transparent_is_used ? table[*transparent] : -1);
        // Equal colours are merged even when the limit is already met. With a limit of 2 or more,
        // being above it means three colours or more, so a pair without the kept entry exists to
        // be merged.
        if (pair.distance != 0 && std::ssize(colors) <= limit) break;

        colors[pair.low] = Blend(std::array{colors[pair.low], colors[pair.high]});
        colors.erase(colors.begin() + pair.high);
        for (Color& entry : table) {
            // Pixels of the removed entry go to its partner, and the entries behind it close the
            // gap: with `high` at 5, 5 becomes `low` and 6 becomes 5. `low` is smaller and keeps
            // its index.
            if (entry >= pair.high) entry = static_cast<Color>(entry == pair.high ? pair.low : entry - 1);
        }
    }
    // Added after the merging, so it neither takes part nor counts towards the limit. There is
    // room, as at least this one of the entries was unused.
    if (transparent && !transparent_is_used) give_entry(*transparent);

    colors.resize(Color_count);
    for (const Color color : Identity_table()) {
        palette[color] = colors[color].rgb;
        usage[color] = static_cast<std::uint32_t>(std::min(colors[color].pixels, Most_pixels));
    }
    return table;
}

Color_table Place_safety_colors(Palette& palette, Color_counts usage, const std::array<Rgb, 4>& shades,
                                std::optional<Color> transparent)
{
    // Puts the transparent entry last in the choice. `usage` is a copy, so the caller's counts are
    // unaffected.
    if (transparent) usage[*transparent] = Most_pixels;
    const std::array<Color, 4> targets = Least_used_colors(usage);
    const Palette before = palette;
    for (std::size_t shade = 0; shade < shades.size(); ++shade) palette[targets[shade]] = shades[shade];

    // In the search, the transparent entry is only a double of another one.
    Palette opaque = palette;
    // Gives the transparent entry the colour of the first shade, so its real colour can't attract
    // pixels. If the search still returns it, the first shade's entry is an exact substitute.
    if (transparent) opaque[*transparent] = palette[targets[0]];

    Color_table table = Identity_table();
    for (const Color target : targets) {
        // The old colour comes from the copy, since its entry holds a shade by now. The shades
        // themselves can be the nearest match.
        const Color nearest = Closest_color_in(opaque, before[target]);
        table[target] = nearest == transparent ? targets[0] : nearest;
    }
    return table;
}
