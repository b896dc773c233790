#include "draw/color_cache.h"

#include "core/color/matching.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"

#include <cstring>

namespace {

constexpr int Slot_bits = 12;

/// Each slot holds the 24 bits of a target above the colour that was found for it.
std::array<std::uint32_t, 1 << Slot_bits> Slots{};

// What the slots were found with. All zero is right from the start: in a black palette, black is colour 0.
Palette Cached_palette{};
Color_tags Cached_exclusions{};

int Open_scopes = 0;
bool Is_checked = false;  ///< The slots have been held against the palette since the outermost scope opened.

bool Same_bytes(const auto& a, const auto& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void Forget_stale_results()
{
    if (Same_bytes(Cached_palette, Main_palette) && Same_bytes(Cached_exclusions, Exclude_color)) return;

    Cached_palette = Main_palette;
    Cached_exclusions = Exclude_color;
    // The answer for black is true in whichever slot it stands, so no slot has to be marked as empty.
    Slots.fill(Closest_color_not_excluded({}));
}

}  // namespace

Color_cache_scope::Color_cache_scope()
{
    ++Open_scopes;
}

Color_cache_scope::~Color_cache_scope()
{
    if (--Open_scopes == 0) Is_checked = false;
}

Color Closest_color_cached(Rgb target)
{
    if (!Is_checked) {
        if (Open_scopes == 0) return Closest_color_not_excluded(target);
        Forget_stale_results();
        Is_checked = true;
    }

    constexpr std::uint32_t golden_ratio = 0x9E3779B1;  // Scatters neighbouring targets over the slots.
    const std::uint32_t key = target.red << 16 | target.green << 8 | target.blue;
    std::uint32_t& slot = Slots[key * golden_ratio >> (32 - Slot_bits)];
    if (slot >> 8 != key) slot = key << 8 | Closest_color_not_excluded(target);
    return static_cast<Color>(slot);
}
