#pragma once

#include "core/color/palette.h"
#include "core/input/menu_button_id.h"

inline bool Airbrush_mode = true;    ///< True for a flow of one colour, false for a flow of many.
inline int Airbrush_size = 31;       ///< The diameter in pixels, 1 to 256.
inline int Airbrush_delay = 1;       ///< Between bursts, and between discontinuous stamps; in units of 10 ms.
inline int Airbrush_mono_flow = 10;  ///< Attempts in a burst; those that fall outside the disc are lost.
inline std::array<std::uint8_t, Color_count> Airbrush_multi_flow{};  ///< The same for each colour.

/// Paints one burst around the paintbrush position. Expects the cursor to be on the screen.
void Spray_airbrush(Mouse_button button);
