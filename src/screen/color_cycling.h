#pragma once

// Colour cycling turns the picture's gradient ranges on the display only: `Main_palette` stays as it is.

extern bool Cycling_mode;        ///< The user has switched it on.
extern bool Allow_colorcycling;  ///< False while a titled window is open.

/// Sends the turned palette to the display when a range has moved since the last call. Every input poll calls it.
void Animate_color_cycles();

/// Flips `Cycling_mode`. Switching it off shows the true palette again.
void Toggle_color_cycling();

/// Clears `Allow_colorcycling`, and shows the true palette again if it was set.
void Suspend_color_cycling();
