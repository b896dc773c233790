/*
 * Rescales a palette in place; nothing records which range its components are in.
 */
#include "core/color/palette.h"

void Palette_components_to_6bit(Palette& palette)
{
    for (Rgb& entry : palette) entry = Rgb_to_6bit(entry);
}

void Palette_components_to_8bit(Palette& palette)
{
    for (Rgb& entry : palette) entry = Rgb_to_8bit(entry);
}
