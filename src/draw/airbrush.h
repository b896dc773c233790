#pragma once

#include "core/color/palette.h"
#include "core/input/menu_button_id.h"

extern bool Airbrush_mode;      ///< True for a flow of one colour, false for a flow of many.
extern int Airbrush_size;       ///< The diameter in pixels, 1 to 256.
extern int Airbrush_delay;      ///< Between bursts, and between discontinuous stamps; in units of 10 ms.
extern int Airbrush_mono_flow;  ///< Attempts in a burst; those that fall outside the disc are lost.
extern std::array<std::uint8_t, Color_count> Airbrush_multi_flow;  ///< The same for each colour.

/// Paints one burst around the paintbrush position. Expects the cursor to be on the screen.
void Spray_airbrush(Mouse_button button);
