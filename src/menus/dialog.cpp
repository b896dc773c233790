/*
 * Runs a window with the caller's handler in front and the shared keys for help and confirmation
 * behind it.
 */
#include "menus/dialog.h"

#include "core/input/shortcuts.h"
#include "screen/input.h"

namespace {

void Answer_shared_keys(const Dialog_options& options)
{
    if (Key_matches_shortcut(Key, Button_shortcut(Menu_button_id::Help))) {
        Key = No_key;
        Open_help_window(options.help);
    } else if (Key_matches_shortcut(Key, options.own_shortcut)) {
        End_dialog(Dialog_answer::Confirmed);
    }
}

}  // namespace

bool Run_dialog(const Dialog_options& options)
{
    const auto handler = [&](int control) {
        if (options.handler) options.handler(control);
        // Skipped once the handler has answered the window, and while a mouse button is down.
        if (!Top_window().answer && Mouse_K == No_button) Answer_shared_keys(options);
    };
    return Run_window(handler, options.on_idle, options.on_confirm);
}
