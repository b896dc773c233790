#include "menus/dialog.h"

#include "core/input/shortcuts.h"
#include "screen/input.h"

bool Run_dialog(const Dialog_options& options)
{
    const auto handler = [&](int control) {
        if (options.handler) options.handler(control);
        if (Mouse_K != No_button || Top_window().answer) return;

        if (Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Help))) {
            Key = No_key;
            Open_help_window(options.help);
        } else if (Key_matches_shortcut(Key, options.own_shortcut)) {
            End_dialog(Dialog_answer::Confirmed);
        }
    };
    return Run_window(handler, options.on_idle);
}
