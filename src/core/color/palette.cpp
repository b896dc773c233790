#include "core/color/palette.h"

void Palette_components_to_6bit(Palette& palette)
{
    for (Rgb& entry : palette) entry = Make_rgb(entry.red >> 2, entry.green >> 2, entry.blue >> 2);
}

void Palette_components_to_8bit(Palette& palette)
{
    const auto widen = [](int component) { return component << 2 | component >> 4; };
    for (Rgb& entry : palette) entry = Make_rgb(widen(entry.red), widen(entry.green), widen(entry.blue));
}
