#pragma once

#include "core/color/palette.h"

#include <optional>

/// The main picture's transparent colour, when it has one that matters: with several layers, or for its background.
std::optional<Color> Transparent_color_in_effect();

/// Passes the pixels and the transparent colour of the main page through the table.
/// The caller takes the undo step before, and ends the modification after.
void Remap_picture_through_table(const Color_table& table);

/// Shows the picture afresh round the only open window, and in what that hides. The cursor is erased.
void Redraw_picture_behind_window();
