/*
 * Edits copies of the tiling offsets and, on OK, stores them and makes sure that the effect is on.
 */
#include "menus/effects/tiling_window.h"

#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "menus/dialog.h"

void Open_tiling_menu()
{
    Point origin{Tiling_offset_X, Tiling_offset_Y};

    Open_titled_window({138, 79}, "Tiling");
    Add_cancel_button({13, 55, 51, 14});
    Add_ok_button({74, 55, 51, 14});
    Window_print_label({12, 23}, "Offset X:");
    // The offset stays within the brush: one 16 pixels wide allows 0 to 15.
    Add_number_field({91, 21}, 4, origin.x, 0, Brush_width - 1);
    Window_print_label({12, 37}, "Offset Y:");
    Add_number_field({91, 35}, 4, origin.y, 0, Brush_height - 1);

    const auto apply = [&] {
        Tiling_offset_X = origin.x;
        Tiling_offset_Y = origin.y;
        // Toggling a mode that is on would switch it off.
        if (!Tiling_mode) Toggle_tiling_mode();
    };
    Run_dialog({.help = {Menu_button_id::Effects, "TILING"}, .on_confirm = apply});
}
