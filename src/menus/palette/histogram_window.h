#pragma once

#include "core/color/palette.h"
#include "menus/selection.h"

#include <optional>

/// Shows how many pixels each colour of a range has; for a single colour, each from the first used one to the last.
/// Gives the colour whose bar the user clicks.
std::optional<Color> Show_color_histogram_window(Selection colors, const Color_counts& usage);
