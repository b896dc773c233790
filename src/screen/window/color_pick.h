#pragma once

#include "core/color/palette.h"
#include "screen/window/controls.h"

#include <functional>
#include <optional>

// Picking a colour while a window is open. The picks return with the mouse button still held,
// and leave the mouse cursor as they found it.

struct Picked_color {
    Color color;
    int button;  ///< The mouse buttons that were down.
};

/// Hides the windows until a colour of the screen is clicked; nothing after the cancel key.
std::optional<Picked_color> Window_pick_color_on_picture();

/// Shows the drawing cursor until the left button is down at a place that `take` accepts.
/// False after a right click or the cancel key.
bool Window_wait_for_pick(const std::function<bool()>& take);

/// Waits for a left click on the grid or outside the window; nothing after a right click or the cancel key.
std::optional<Color> Window_pick_palette_color(const Window_palette_grid& grid);

/// The keys with which every dialog lets a colour be picked from the picture.
bool Is_color_pick_key(Key_code key);

/// For the handler of a dialog with a grid: the colour that the user has just pointed out, if any. That is done by
/// pressing or dragging on the grid or outside the window, or by a pick key and the click that follows it.
std::optional<Picked_color> Color_pointed_out(int control, const Window_palette_grid& grid);
