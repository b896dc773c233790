#pragma once

#include "core/color/palette.h"

// Every colour that reaches the screen can be held to fewer levels of red, green and blue,
// to stay within what another machine can show.

constexpr int Min_RGB_levels = 2;
constexpr int Max_RGB_levels = 256;

/// Ignores a number of levels outside the valid range.
void Choose_RGB_levels(int levels);
int Current_RGB_levels();

/// Snaps a component of 0 to 255 to one of the levels. Rounding twice gives the same as rounding once.
std::uint8_t Round_to_RGB_levels(int component);
Rgb Round_to_RGB_levels(Rgb rgb);
