/*
 * Lets the user set the opacity and choose one of four ways to mix colours. Both values are edited
 * in local copies, and a click on a method changes the copy and moves the pointers beside the
 * buttons. OK stores the copies, rebuilds the transparency tables and switches the effect on, in
 * that order; Cancel leaves the settings alone.
 */
#include "menus/effects/transparency_window.h"

#include "core/settings/effect_settings.h"
#include "draw/effects.h"
#include "menus/dialog.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"

namespace {

struct Method_button {
    Colorize_method method;
    int y;
    const char* label;
    int underlined;
    Key_code shortcut;
};

constexpr Method_button Method_buttons[] = {
    {Colorize_method::Interpolated, 34, "Interpolate", 1, 'i'},
    {Colorize_method::Additive, 54, "Additive", 2, 'd'},
    {Colorize_method::Subtractive, 71, "Subtractive", 1, 's'},
    {Colorize_method::Alpha, 88, "Alpha", 1, 'a'},
};

/// Puts a pointer on either side of the method's button.
void Mark_transparency_method(Colorize_method method)
{
    for (const Method_button& button : Method_buttons) {
        const bool chosen = button.method == method;
        // The other buttons get blanks, which erase the pointers of the previous choice without
        // having to remember it.
        Window_draw_font_glyph({4, button.y + 3}, chosen ? Right_pointer_glyph : ' ', MC_Black, MC_Light);
        Window_draw_font_glyph({129, button.y + 3}, chosen ? Left_pointer_glyph : ' ', MC_Black, MC_Light);
    }
}

}  // namespace

void Open_transparency_menu()
{
    int opacity = Colorize_opacity;
    Colorize_method method = Colorize_current_mode;

    Open_titled_window({140, 135}, "Transparency");
    Window_print_label({16, 23}, "Opacity:");
    Add_number_field({87, 21}, 3, opacity, 0, 100);
    Window_print_label({117, 23}, "%");
    Window_draw_double_frame({12, 18, 116, 34});
    for (const Method_button& button : Method_buttons) {
        // `method` is shared by reference between the four buttons and `apply`, while `chosen` is
        // a copy for each button.
        const auto choose = [&method, chosen = button.method] {
            method = chosen;
            Mark_transparency_method(method);
        };
        Window_add_button({16, button.y, 108, 14}, button.label, button.underlined, button.shortcut).action = choose;
    }
    // Shows the current method before the first click.
    Mark_transparency_method(method);
    Add_cancel_button({16, 111, 51, 14});
    Add_ok_button({73, 111, 51, 14});

    const auto apply = [&] {
        Colorize_opacity = opacity;
        Colorize_current_mode = method;
        // The tables are built without arguments, so the opacity and the method have to be stored
        // first.
        Build_transparency_tables();
        Switch_transparency_on();
    };
    Run_dialog({.help = {Menu_button_id::Effects, "TRANSPARENCY"},
                .own_shortcut = Shortcut_id::Colorize_menu,
                .on_confirm = apply});
}
