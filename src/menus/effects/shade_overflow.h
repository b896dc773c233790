#pragma once

#include "core/settings/effect_settings.h"

#include <string_view>

// What the two shade windows share.

constexpr int Max_shade_step = 255;

/// Six characters, for the face of the button that changes the mode.
std::string_view Shade_mode_name(Shade_overflow mode);

/// The mode that a click on that button leads to.
Shade_overflow Next_shade_mode(Shade_overflow mode);
