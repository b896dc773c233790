#pragma once

#include "core/geometry.h"

/// Copies the colours of the brush that the palette lacks into entries that the picture does not use, as far as there
/// are any. Takes an undo step and redraws the screen; expects the cursor to be on it.
void Import_brush_colors();

/// Remaps the spare picture, in place, to the nearest colours of the main palette.
/// The caller takes the undo step before, and copies the palette after.
void Match_spare_page_colors();

/// Gives the main picture another size in a new undo page, keeping its top-left part; the caller ends the
/// modification. Expects the cursor to be off the screen. When memory is short it tells the user and returns false.
[[nodiscard]] bool Resize_picture_keep_content(Size size);
