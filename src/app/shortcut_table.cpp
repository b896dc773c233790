/*
 * Maps the id of a special shortcut to the code that carries it out. Two constant tables hold the
 * mapping: one pairs a single id with a function that takes no arguments, the other covers a run
 * of neighbouring ids whose shared function gets the position within the run. A lookup scans the
 * first table, then the second, and stops at the first match. The small functions ahead of the
 * tables adapt drawing and view operations to these two signatures, some of them holding a
 * Cursor_lifted object while the operation runs.
 */
#include "app/shortcut_table.h"

#include "core/paintbrush.h"
#include "draw/brush.h"
#include "draw/brush_transforms.h"
#include "draw/effects.h"
#include "draw/opacity_shortcut.h"
#include "draw/paintbrush_choice.h"
#include "draw/picture_operations.h"
#include "draw/tools/brush_tools.h"
#include "menus/effects/color_tag_window.h"
#include "menus/effects/grid_window.h"
#include "menus/effects/quick_shade_window.h"
#include "menus/effects/shade_window.h"
#include "menus/effects/sieve_pattern.h"
#include "menus/effects/sieve_window.h"
#include "menus/effects/smooth_window.h"
#include "menus/effects/tiling_window.h"
#include "menus/effects/transparency_window.h"
#include "menus/files/file_buttons.h"
#include "menus/layer_buttons.h"
#include "screen/color_cycling.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/shortcut_actions.h"
#include "screen/view.h"
#include "script/runner.h"

#include <algorithm>
#include <iterator>

namespace {

/// For an action that changes how the cursor or its preview looks.
template <auto Action, auto... Arguments>
void Lifted()
{
    // Lives until the action has returned, so the whole change happens within its scope. The
    // arguments are template parameters because the table holds plain function pointers, which
    // cannot carry values of their own.
    const Cursor_lifted lifted;
    Action(Arguments...);
}

void Toggle_cursor()
{
    Cursor_hidden = !Cursor_hidden;
}

void Select_dot_paintbrush()
{
    // The shape is set before the resize, so that the new size of 1 by 1 is applied with the round
    // shape current and not with a grabbed brush.
    Paintbrush_shape = Paintbrush_kind::Round;
    Resize_paintbrush_shape({1, 1});
    Select_paintbrush_shape(Paintbrush_kind::Round);
}

void Select_continuous_freehand()
{
    // The left press selects the Draw button, then right presses step through its operations until
    // the wanted one is current. The loop has no other exit, so Continuous_freehand must stay
    // within reach of the right button.
    Press_menu_button(Menu_button_id::Draw, Left_button);
    while (Current_operation != Operation_id::Continuous_freehand) {
        Press_menu_button(Menu_button_id::Draw, Right_button);
    }
}

/// Up, down, left and right: at the normal pace, then fast, then slowly.
void Scroll_view(int index)
{
    // The order of the directions and of the paces below has to match the order of the scroll ids,
    // from Scroll_up to Scroll_right_slow.
    constexpr Point Directions[]{{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const Size fast = Main_magnifier_mode ? Size{Main_magnifier_width / 2, Main_magnifier_height / 2}
                                          : Size{Screen_width / 4, Screen_height / 4};
    const Size paces[]{{fast.width / 2, fast.height / 2}, fast, {1, 1}};

    // The index runs from 0 to 11: the remainder by 4 picks the direction, the quotient the pace.
    // Index 6 gives direction 2, left, and pace 1, fast; on a screen 320 wide without the
    // magnifier that is a shift of {-80, 0}. A thirteenth id in the series would read past the end
    // of the paces.
    const Point direction = Directions[index % std::size(Directions)];
    const Size pace = paces[index / std::size(Directions)];
    const Point shift{direction.x * pace.width, direction.y * pace.height};
    Main_magnifier_mode ? Shortcut_scroll_magnifier(shift) : Shortcut_scroll_picture(shift);
}

void Move_handle_to_corner(int corner)
{
    // Lifted cannot wrap this function, since the corner is known only at run time, so it holds
    // the object itself. The cast relies on Corner listing its values in the same order as the
    // handle shortcuts.
    const Cursor_lifted lifted;
    Move_brush_handle_to_corner(static_cast<Corner>(corner));
}

/// Each side is given in halves of what it is now.
void Scale_brush(int width_halves, int height_halves)
{
    if (!Is_brush_shape(Paintbrush_shape)) return;
    // Four halves double a side, two keep it and one halves it, rounding down. A brush of 7 by 1
    // halved on both sides becomes 3 by 1: the height comes to 0 and is raised to 1, so no side
    // vanishes.
    Stretch_brush({1, 1}, {std::max(Brush_width * width_halves / 2, 1), std::max(Brush_height * height_halves / 2, 1)});
}

// The lambdas in the table must stay without captures, or they would not convert to this pointer
// type.
struct Single_shortcut {
    Shortcut_id id;
    void (*run)();
};

// Entries are found by id, so their order carries no meaning. An id listed twice would run its
// first entry only.
constexpr Single_shortcut Single_shortcuts[]{
    {Shortcut_id::Next_fore_color, Shortcut_fore_color_next},
    {Shortcut_id::Previous_fore_color, Shortcut_fore_color_previous},
    {Shortcut_id::Next_back_color, Shortcut_back_color_next},
    {Shortcut_id::Previous_back_color, Shortcut_back_color_previous},
    {Shortcut_id::Shrink_paintbrush, Shortcut_shrink_paintbrush},
    {Shortcut_id::Grow_paintbrush, Shortcut_grow_paintbrush},
    {Shortcut_id::Next_user_fore_color, Shortcut_fore_color_shade_previous},
    {Shortcut_id::Previous_user_fore_color, Shortcut_fore_color_shade_next},
    {Shortcut_id::Next_user_back_color, Shortcut_back_color_shade_previous},
    {Shortcut_id::Previous_user_back_color, Shortcut_back_color_shade_next},
    {Shortcut_id::Toggle_cursor, Lifted<Toggle_cursor>},
    {Shortcut_id::Dot_paintbrush, Lifted<Select_dot_paintbrush>},
    {Shortcut_id::Continuous_freehand, Select_continuous_freehand},
    {Shortcut_id::Flip_brush_x, Lifted<Flip_brush_horizontally>},
    {Shortcut_id::Flip_brush_y, Lifted<Flip_brush_vertically>},
    {Shortcut_id::Rotate_brush_90, Lifted<Rotate_90_deg>},
    {Shortcut_id::Rotate_brush_180, Lifted<Rotate_180_deg>},
    {Shortcut_id::Stretch_brush, Lifted<Begin_brush_transform, Operation_id::Stretch_brush>},
    {Shortcut_id::Distort_brush, Lifted<Begin_brush_transform, Operation_id::Distort_brush>},
    {Shortcut_id::Outline_brush, Lifted<Outline_brush>},
    {Shortcut_id::Nibble_brush, Lifted<Nibble_brush>},
    {Shortcut_id::Get_brush_colors, Import_brush_colors},
    {Shortcut_id::Recolorize_brush, Lifted<Recolorize_brush>},
    {Shortcut_id::Rotate_brush_any_angle, Lifted<Begin_brush_transform, Operation_id::Rotate_brush>},
    {Shortcut_id::Double_brush, Lifted<Scale_brush, 4, 4>},
    {Shortcut_id::Double_brush_width, Lifted<Scale_brush, 4, 2>},
    {Shortcut_id::Double_brush_height, Lifted<Scale_brush, 2, 4>},
    {Shortcut_id::Halve_brush, Lifted<Scale_brush, 1, 1>},
    {Shortcut_id::Load_brush, [] { Load_picture_or_brush(File_subject::Grabbed_brush); }},
    {Shortcut_id::Save_brush, [] { Save_picture(File_subject::Grabbed_brush); }},
    {Shortcut_id::Invert_sieve, Invert_sieve_pattern},
    {Shortcut_id::Zoom_in, [] { Shortcut_zoom_step(1); }},
    {Shortcut_id::Zoom_out, [] { Shortcut_zoom_step(-1); }},
    {Shortcut_id::Handle_center, Lifted<Center_brush_handle>},
    {Shortcut_id::Exclude_colors_menu, Open_exclude_colors_menu},
    {Shortcut_id::Shade_mode, Toggle_shade_mode},
    {Shortcut_id::Shade_menu, Open_shade_menu},
    {Shortcut_id::Quick_shade_mode, Toggle_quick_shade_mode},
    {Shortcut_id::Quick_shade_menu, Open_quick_shade_menu},
    {Shortcut_id::Stencil_mode, Toggle_stencil_mode},
    {Shortcut_id::Stencil_menu, Open_stencil_menu},
    {Shortcut_id::Mask_mode, Toggle_mask_mode},
    {Shortcut_id::Mask_menu, Open_mask_menu},
    {Shortcut_id::Grid_mode, Toggle_snap_mode},
    {Shortcut_id::Grid_menu, Open_grid_menu},
    {Shortcut_id::Sieve_mode, Toggle_sieve_mode},
    {Shortcut_id::Sieve_menu, Open_sieve_menu},
    {Shortcut_id::Colorize_mode, Toggle_transparency_mode},
    {Shortcut_id::Colorize_menu, Open_transparency_menu},
    {Shortcut_id::Smooth_mode, Toggle_smooth_mode},
    {Shortcut_id::Smooth_menu, Open_smooth_menu},
    {Shortcut_id::Smear_mode, Toggle_smear_mode},
    {Shortcut_id::Effects_off, Switch_effects_off},
    {Shortcut_id::Tiling_mode, Toggle_tiling_mode},
    {Shortcut_id::Tiling_menu, Open_tiling_menu},
    {Shortcut_id::Show_grid, Toggle_grid_display},
    {Shortcut_id::Repeat_script, Repeat_last_script},
    {Shortcut_id::Toggle_color_cycling, Toggle_color_cycling},
};

/// Neighbouring shortcuts that share an action, which is told which of them it is, from 0.
struct Shortcut_series {
    // Both ends belong to the series. The enumerators between them must be consecutive, because
    // the index is the distance from the first.
    Shortcut_id first;
    Shortcut_id last;
    void (*run)(int index);
};

// The lambdas turn the index into what the action expects. Transparency_1 has index 0 and passes
// 1, while Transparency_0 comes last with index 9 and passes 10 % 10 = 0. Zoom_1 passes -1 and
// Zoom_2 passes 0. Layer ids alternate between select and toggle: index 0 selects layer 0, index 1
// toggles it, and index 15 toggles layer 7.
constexpr Shortcut_series Shortcuts_in_series[]{
    {Shortcut_id::Scroll_up, Shortcut_id::Scroll_right_slow, Scroll_view},
    {Shortcut_id::Handle_top_left, Shortcut_id::Handle_bottom_right, Move_handle_to_corner},
    {Shortcut_id::Transparency_1, Shortcut_id::Transparency_0,
     [](int index) { Shortcut_colorize_opacity((index + 1) % 10); }},
    {Shortcut_id::Zoom_1, Shortcut_id::Zoom_20, [](int index) { Shortcut_zoom_set(index - 1); }},
    {Shortcut_id::Select_layer_1, Shortcut_id::Toggle_layer_8,
     [](int index) { Switch_to_layer(index / 2, index % 2 == 0 ? Layer_switch::Select : Layer_switch::Toggle); }},
    {Shortcut_id::Run_script_1, Shortcut_id::Run_script_10, Run_bound_script},
};

}  // namespace

void Run_special_shortcut(Shortcut_id id)
{
    for (const Single_shortcut& shortcut : Single_shortcuts) {
        if (shortcut.id == id) return shortcut.run();
    }
    for (const Shortcut_series& series : Shortcuts_in_series) {
        // An id that is in neither table falls out of the loop, and nothing happens.
        if (id >= series.first && id <= series.last) return series.run(id - series.first);
    }
}
