#include "core/color/levels.h"

namespace {

int RGB_scale = Max_RGB_levels;

/// The component that stands for a level.
int Level_value(int level)
{
    return (level * 255 + RGB_scale % 2) / (RGB_scale - 1);
}

}  // namespace

void Choose_RGB_levels(int levels)
{
    if (levels >= Min_RGB_levels && levels <= Max_RGB_levels) RGB_scale = levels;
}

int Current_RGB_levels()
{
    return RGB_scale;
}

std::uint8_t Round_to_RGB_levels(int component)
{
    if (RGB_scale == Max_RGB_levels) return static_cast<std::uint8_t>(component);

    const int level = (RGB_scale - 1) * (component + 128 / RGB_scale) / 255;
    // Above 128 levels the bias is 0, and the value of a level would drop to the level below at every rounding.
    const bool is_next_level = Level_value(level + 1) == component;
    return static_cast<std::uint8_t>(is_next_level ? component : Level_value(level));
}

Rgb Round_to_RGB_levels(Rgb rgb)
{
    return {Round_to_RGB_levels(rgb.red), Round_to_RGB_levels(rgb.green), Round_to_RGB_levels(rgb.blue)};
}
