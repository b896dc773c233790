/*
 * Lets the user tag colours in a palette grid, for the mask, the stencil, the excluded colours or
 * a caller's own purpose. All edits go to a copy of the tags, which replaces the caller's when the
 * dialog is confirmed.
 */
#include "menus/effects/color_tag_window.h"

#include "core/settings/effect_settings.h"
#include "menus/dialog.h"
#include "screen/menu_colors.h"
#include "screen/window/color_pick.h"

namespace {

void Show_tags(const Color_tags& tags)
{
    for (const Color color : Identity_table()) Paint_color_tag_cell(color, tags[color] ? MC_Black : MC_Light);
}

}  // namespace

bool Run_color_tag_menu(const Color_tag_menu& menu, Color_tags& tags)
{
    Color_tags edited = tags;

    Open_titled_window({176, 150}, menu.title);
    const Window_palette_grid& grid = Window_add_palette_grid({6, 38});
    Window_add_button({7, 19, 78, 14}, "Clear", 1, 'c').action = [&] {
        edited.fill(false);
        Show_tags(edited);
    };
    Window_add_button({91, 19, 78, 14}, "Invert", 1, 'i').action = [&] {
        for (bool& tag : edited) tag = !tag;
        Show_tags(edited);
    };
    // Without Cancel beside it, OK is centred: (176 - 78) / 2 = 49.
    Add_ok_button({menu.cancellable ? 91 : 49, 129, 78, 14});
    if (menu.cancellable) Add_cancel_button({7, 129, 78, 14});
    Show_tags(edited);

    const auto tag_color = [&](int control) {
        if (const std::optional<Picked_color> picked = Color_pointed_out(control, grid)) {
            // The left button tags and the other one clears, so pointing at a colour twice with
            // the same button changes nothing more.
            edited[picked->color] = picked->button == Left_button;
            Show_tags(edited);
        }
    };
    const auto apply = [&] {
        tags = edited;
        // Confirming can switch the mode on but does not switch it off, even with no colour
        // tagged.
        if (menu.mode) *menu.mode = true;
    };
    return Run_dialog({.help = {Menu_button_id::Effects, menu.help_title},
                       .own_shortcut = menu.own_shortcut,
                       .handler = tag_color,
                       .on_confirm = apply});
}

void Open_mask_menu()
{
    Run_color_tag_menu({"Mask", "MASK", Shortcut_id::Mask_menu, &Mask_mode}, Mask_table);
}

void Open_stencil_menu()
{
    Run_color_tag_menu({"Stencil", "STENCIL", Shortcut_id::Stencil_menu, &Stencil_mode}, Stencil);
}

void Open_exclude_colors_menu()
{
    // No mode is passed, so confirming just replaces the tags.
    Run_color_tag_menu({.title = "Tag colors to exclude", .own_shortcut = Shortcut_id::Exclude_colors_menu},
                       Exclude_color);
}
