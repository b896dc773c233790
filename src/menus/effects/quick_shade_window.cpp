/*
 * Edits the step and the overflow mode of the quick shade in local copies, and stores them when
 * the dialog is confirmed.
 */
#include "menus/effects/quick_shade_window.h"

#include "draw/effects.h"
#include "menus/dialog.h"
#include "menus/effects/shade_overflow.h"

void Open_quick_shade_menu()
{
    int step = Quick_shade_step;
    Shade_overflow mode = Quick_shade_loop;
    const auto show_mode = [&] { Window_print({83, 21}, Shade_mode_name(mode)); };

    Open_titled_window({142, 56}, "Quick-shade");
    Add_ok_button({76, 36, 60, 14});
    Add_cancel_button({6, 36, 60, 14});
    // The button has no label of its own; `show_mode` prints the name over its face, so it must
    // run after the button is drawn.
    Window_add_button({76, 18, 60, 14}, "", 0, SDLK_TAB).action = [&] {
        mode = Next_shade_mode(mode);
        show_mode();
    };
    show_mode();
    Window_print_label({5, 21}, "Step");
    Add_number_field({40, 19}, 3, step, 1, Max_shade_step);

    const auto apply = [&] {
        Quick_shade_step = step;
        Quick_shade_loop = mode;
        // Toggling a mode that is already on would switch it off.
        if (!Quick_shade_mode) Toggle_quick_shade_mode();
    };
    Run_dialog({.help = {Menu_button_id::Effects, "QUICK SHADE"},
                .own_shortcut = Shortcut_id::Quick_shade_menu,
                .on_confirm = apply});
}
