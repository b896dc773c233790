#pragma once

#include "core/input/shortcut_id.h"

/// Does what a special shortcut stands for, with the cursor on the screen. The pointer's own shortcuts are not here:
/// the input poll acts on those.
void Run_special_shortcut(Shortcut_id id);

/// The colour and paintbrush-size steps. All the others wait for the end of the gesture.
constexpr bool Acts_during_gesture(Shortcut_id id)
{
    return id <= Shortcut_id::Previous_user_back_color;
}

/// Whether the effects button has to be drawn again after it.
constexpr bool Is_effect_shortcut(Shortcut_id id)
{
    return (id >= Shortcut_id::Shade_mode && id <= Shortcut_id::Tiling_menu) || id == Shortcut_id::Show_grid;
}
