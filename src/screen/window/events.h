#pragma once

#include "core/geometry.h"
#include "screen/window/controls.h"

#include <optional>

// What the user does to the top window. Call these with the mouse cursor drawn, unless it says otherwise.

/// What a poll reports, beside the number of a control.
constexpr int No_control = 0;
constexpr int Outside_window = -1;  ///< A press that began outside the window, for as long as it is held there.

/// Polls the input once, and tells which control was used. The top window's `clicked_button` and `result_value` say
/// how. A key that no button or list has used stays in `Key`.
int Window_poll_controls();

/// The control that the mouse press under way acts on, once it has acted.
int Window_find_clicked_control();

/// The button whose shortcut is `Key`. A key with Shift is also tried without it, and then without any modifier.
int Window_find_shortcut_control();

/// Shows the area pressed while the mouse holds it, and tells whether the mouse was released over it.
[[nodiscard]] bool Window_track_button_press(Rect area);

/// Keeps the mouse press under way, if any, from every control until it ends.
void Ignore_rest_of_press();

/// Waits for that many hundredths of a second, or until a mouse button goes up or down.
void Wait_ticks_or_mouse_change(int hundredths);

/// Shows the choices while the mouse button is held, and gives the number of the one that it is released on.
/// The dropdown need not belong to a window: `origin` is the screen pixel that its area is counted from.
/// Leaves the mouse cursor erased, whichever way it was.
std::optional<int> Dropdown_run_popup(const Window_dropdown& dropdown, Point origin);
