/*
 * Lists the drawing modes from one table, which gives each its button, state, help title, toggle
 * and set-up window. A left click toggles a mode and prints all states again. A right click ends
 * the dialog and passes the mode's own window on to `Button_Effects`, which opens it afterwards.
 * The menu button is released at the very end, if no effect is on by then.
 */
#include "menus/effects/drawing_modes_window.h"

#include "core/input/shortcuts.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/effects.h"
#include "menus/dialog.h"
#include "menus/effects/color_tag_window.h"
#include "menus/effects/grid_window.h"
#include "menus/effects/quick_shade_window.h"
#include "menus/effects/shade_window.h"
#include "menus/effects/sieve_window.h"
#include "menus/effects/smooth_window.h"
#include "menus/effects/tiling_window.h"
#include "menus/effects/transparency_window.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"

namespace {

struct Drawing_mode {
    const char* name;
    const char* help_title;
    Effect_icon icon;
    Shortcut_id shortcut;
    // Refers to the global flag itself, so the constant table shows the state of the moment.
    const bool& is_on;
    void (*toggle)();
    void (*set_up)();  ///< Null for a mode that has no window.
};

using Icon = Effect_icon;
using Id = Shortcut_id;

// clang-format off
constexpr Drawing_mode Modes[]{
    {"Shade", "SHADE", Icon::Shade, Id::Shade_mode, Shade_mode, Toggle_shade_mode, Open_shade_menu},
    {"Q-shade", "QUICK SHADE", Icon::Shade, Id::Quick_shade_mode, Quick_shade_mode, Toggle_quick_shade_mode, Open_quick_shade_menu},
    {"Transp.", "TRANSPARENCY", Icon::Transparency, Id::Colorize_mode, Colorize_mode, Toggle_transparency_mode, Open_transparency_menu},
    {"Smooth", "SMOOTH", Icon::Smooth, Id::Smooth_mode, Smooth_mode, Toggle_smooth_mode, Open_smooth_menu},
    {"Smear", "SMEAR", Icon::Smear, Id::Smear_mode, Smear_mode, Toggle_smear_mode, nullptr},
    {"Stencil", "STENCIL", Icon::Stencil, Id::Stencil_mode, Stencil_mode, Toggle_stencil_mode, Open_stencil_menu},
    {"Mask", "MASK", Icon::Mask, Id::Mask_mode, Mask_mode, Toggle_mask_mode, Open_mask_menu},
    {"Sieve", "SIEVE", Icon::Sieve, Id::Sieve_mode, Sieve_mode, Toggle_sieve_mode, Open_sieve_menu},
    {"Grid", "GRID", Icon::Grid, Id::Grid_mode, Snap_mode, Toggle_snap_mode, Open_grid_menu},
    {"Tiling", "TILING", Icon::Tiling, Id::Tiling_mode, Tiling_mode, Toggle_tiling_mode, Open_tiling_menu},
};
// clang-format on

/// The modes stand in two columns, in the order of their table.
Rect Button_area(const Drawing_mode& mode)
{
    constexpr int rows = 5;
    // The index comes from the address, so `mode` must be the element of `Modes` and not a copy.
    // Grid has index 8, which is column 1 and row 3, so its button is at x 153 and y 76.
    const auto index = static_cast<int>(&mode - Modes);
    return {7 + 146 * (index / rows), 19 + 19 * (index % rows), 16, 16};
}

/// All of them, as switching one mode on may switch others off.
void Show_states()
{
    for (const Drawing_mode& mode : Modes) {
        const Point at = Button_area(mode).origin() + Point{23, 5};
        const Color ink = mode.is_on ? MC_White : MC_Black;
        Window_print(at, mode.name, ink, MC_Light);
        // Both texts have four characters, so each wipes out the other.
        Window_print(at + Point{56, 0}, mode.is_on ? ":ON " : ":OFF", ink, MC_Light);
    }
    // Lands in the blanks at the end of the "Feedback:" label, and is padded to three characters
    // for the same reason.
    Window_print({159, 134}, Config.FX_feedback ? "YES" : " NO");
}

/// A right click ends the dialog, and leaves the window to open next in `sequel`.
void Add_mode_button(const Drawing_mode& mode, void (*&sequel)())
{
    const Rect area = Button_area(mode);
    // The button answers to the first key assigned to the mode's shortcut. `sequel` is captured by
    // reference and must therefore outlive the dialog.
    Window_add_button(area, "", 0, Locate_shortcut_slot(mode.shortcut)[0]).action = [&mode, &sequel] {
        // A mode without a window, such as Smear, is toggled by the right button too.
        if (Top_window().clicked_button == Right_button && mode.set_up) {
            sequel = mode.set_up;
            return End_dialog(Dialog_answer::Confirmed);
        }
        mode.toggle();
        Show_states();
    };
    // Drawn after the button, whose face would otherwise cover the icon.
    Window_draw_bitmap(area.origin() + Point{1, 1}, Gfx->Effect_sprite[mode.icon].view());
}

std::string_view Help_title_under_mouse()
{
    for (const Drawing_mode& mode : Modes) {
        if (Window_mouse_in_rect(Button_area(mode))) return mode.help_title;
    }
    // Away from the buttons the title is empty, which leaves the help topic at the chapter of the
    // effects.
    return {};
}

}  // namespace

void Button_Effects()
{
    // Remains in place unless a right click picks a window, so it can be called without a test.
    void (*sequel)() = Do_nothing;

    Open_titled_window({270, 152}, "Drawing modes (effects)");
    for (const Drawing_mode& mode : Modes) Add_mode_button(mode, sequel);
    Add_ok_button({195, 131, 68, 14}, "Close");
    Window_add_button({7, 131, 68, 14}, "All off", 0, SDLK_DELETE).action = [] {
        Switch_effects_off();
        Show_states();
    };
    Window_add_button({83, 131, 104, 14}, "Feedback:   ", 1, 'f').action = [] {
        Config.FX_feedback = !Config.FX_feedback;
        Point_feedback_screen(Config.FX_feedback);
        Show_states();
    };
    Window_print_label({12, 117}, "click: Left:Switch / Right:Edit");
    // The labels exist nowhere else: the buttons carry just icons, so the names have to be printed
    // before the dialog starts.
    Show_states();

    Dialog_options options{.help = {Menu_button_id::Effects}, .own_shortcut = Button_shortcut(Menu_button_id::Effects)};
    // `Run_dialog` calls the handler before it looks at the shared keys, and holds `options` by
    // reference. The title set here is therefore the one that the help key opens in the same
    // round.
    options.handler = [&](int) {
        options.help.title = Help_title_under_mouse();
        // The window has no Cancel button that could take the cancel key.
        End_dialog_on_cancel_key();
    };
    Run_dialog(options);
    // Opened after this dialog has ended, so the two windows do not stack.
    sequel();

    const Cursor_lifted lifted;
    // Tested after the sequel, since confirming a window such as the mask's switches its mode on.
    if (!Any_effect_is_on()) Release_menu_button(Menu_button_id::Effects);
}
