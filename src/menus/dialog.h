#pragma once

#include "core/input/shortcut_id.h"
#include "menus/help/help.h"
#include "screen/window/dialog.h"

/// What a dialog does beside the actions of its controls.
struct Dialog_options {
    Help_topic help;
    Shortcut_id own_shortcut = Shortcut_id::None;  ///< The one that opens the dialog, when its key also confirms it.
    Dialog_handler handler;                        ///< Sees every key first, and clears `Key` to keep it to itself.
    std::function<void()> on_idle;
    /// Applies what was edited, just before the window closes: the screen that is drawn afresh then shows it.
    std::function<void()> on_confirm;
};

/// `Run_window` with the keys that all dialogs share. Tells whether the dialog was confirmed.
bool Run_dialog(const Dialog_options& options);
