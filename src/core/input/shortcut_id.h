#pragma once

#include "core/enum_array.h"
#include "core/input/menu_button_id.h"

// GCC takes a scoped enumerator such as `Shade_mode` for a shadow of the global of that name.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"

/// Whatever keys can be bound to: one of these special actions, or a click on a menu button (`Button_shortcut`).
enum class Shortcut_id {
    // Acted on by the input poll.
    Pointer_up,
    Pointer_down,
    Pointer_left,
    Pointer_right,
    Left_click,
    Right_click,
    // Also at work during a stroke, with the tools that allow it.
    Next_fore_color,
    Previous_fore_color,
    Next_back_color,
    Previous_back_color,
    Shrink_paintbrush,
    Grow_paintbrush,
    Next_user_fore_color,
    Previous_user_fore_color,
    Next_user_back_color,
    Previous_user_back_color,
    // Only between strokes.
    Scroll_up,
    Scroll_down,
    Scroll_left,
    Scroll_right,
    Scroll_up_fast,
    Scroll_down_fast,
    Scroll_left_fast,
    Scroll_right_fast,
    Scroll_up_slow,
    Scroll_down_slow,
    Scroll_left_slow,
    Scroll_right_slow,
    Toggle_cursor,
    Dot_paintbrush,
    Continuous_freehand,
    Flip_brush_x,
    Flip_brush_y,
    Rotate_brush_90,
    Rotate_brush_180,
    Stretch_brush,
    Distort_brush,
    Outline_brush,
    Nibble_brush,
    Get_brush_colors,
    Recolorize_brush,
    Rotate_brush_any_angle,
    Double_brush,
    Double_brush_width,
    Double_brush_height,
    Halve_brush,
    Load_brush,
    Save_brush,
    Invert_sieve,
    Zoom_in,
    Zoom_out,
    Handle_center,
    Handle_top_left,
    Handle_top_right,
    Handle_bottom_left,
    Handle_bottom_right,
    Exclude_colors_menu,
    Shade_mode,
    Shade_menu,
    Quick_shade_mode,
    Quick_shade_menu,
    Stencil_mode,
    Stencil_menu,
    Mask_mode,
    Mask_menu,
    Grid_mode,
    Grid_menu,
    Sieve_mode,
    Sieve_menu,
    Colorize_mode,
    Colorize_menu,
    Smooth_mode,
    Smooth_menu,
    Smear_mode,
    Effects_off,
    Tiling_mode,
    Transparency_1,
    Transparency_2,
    Transparency_3,
    Transparency_4,
    Transparency_5,
    Transparency_6,
    Transparency_7,
    Transparency_8,
    Transparency_9,
    Transparency_0,
    Tiling_menu,
    Zoom_1,
    Zoom_2,
    Zoom_3,
    Zoom_4,
    Zoom_5,
    Zoom_6,
    Zoom_8,
    Zoom_10,
    Zoom_12,
    Zoom_14,
    Zoom_16,
    Zoom_18,
    Zoom_20,
    Show_grid,
    Select_layer_1,
    Toggle_layer_1,
    Select_layer_2,
    Toggle_layer_2,
    Select_layer_3,
    Toggle_layer_3,
    Select_layer_4,
    Toggle_layer_4,
    Select_layer_5,
    Toggle_layer_5,
    Select_layer_6,
    Toggle_layer_6,
    Select_layer_7,
    Toggle_layer_7,
    Select_layer_8,
    Toggle_layer_8,
    Repeat_script,
    Run_script_1,
    Run_script_2,
    Run_script_3,
    Run_script_4,
    Run_script_5,
    Run_script_6,
    Run_script_7,
    Run_script_8,
    Run_script_9,
    Run_script_10,
    Toggle_color_cycling,

    None = 0xFFFF,
};

#pragma GCC diagnostic pop

constexpr int Special_shortcut_count = Number_of(Shortcut_id::Toggle_color_cycling) + 1;

/// The id of a click on one side of a menu button.
constexpr Shortcut_id Button_shortcut(Menu_button_id button, Mouse_button side = Left_button)
{
    return static_cast<Shortcut_id>(side << 8 | Number_of(button));
}

/// Walks a run of like shortcuts, as in `Shortcut_id::Run_script_1 + slot`.
constexpr Shortcut_id operator+(Shortcut_id first, int offset)
{
    return static_cast<Shortcut_id>(Number_of(first) + offset);
}

constexpr int operator-(Shortcut_id id, Shortcut_id first)
{
    return Number_of(id) - Number_of(first);
}
