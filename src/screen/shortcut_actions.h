#pragma once

#include "core/geometry.h"

// What the shortcuts do to the colours, the views and the paintbrush. The cursor is on the screen before and after.

/// Step through the palette, and wrap round at its ends.
void Shortcut_fore_color_next();
void Shortcut_fore_color_previous();
void Shortcut_back_color_next();
void Shortcut_back_color_previous();

/// Step through the current shade: "previous" as the left button shades a colour, "next" as the right one does.
void Shortcut_fore_color_shade_previous();
void Shortcut_fore_color_shade_next();
void Shortcut_back_color_shade_previous();
void Shortcut_back_color_shade_next();

/// Scroll by that many picture pixels, as far as the picture reaches.
void Shortcut_scroll_picture(Point shift);
void Shortcut_scroll_magnifier(Point shift);

/// Opens the magnifier with that entry of `ZOOM_FACTOR`. A negative index closes it.
void Shortcut_zoom_set(int index);

/// Goes that many entries up `ZOOM_FACTOR`, whether the magnifier is on or not.
void Shortcut_zoom_step(int steps);

/// Take a paintbrush of a built-in shape to its next size.
void Shortcut_grow_paintbrush();
void Shortcut_shrink_paintbrush();
