#pragma once

#include "screen/window/controls.h"
#include "screen/window/drawing.h"
#include "screen/window/events.h"
#include "screen/window/window.h"

#include <functional>

// The parts that dialogs are made of. A dialog opens a window, adds its controls, each with its `action`, and runs.

/// Called after every poll in which something happened, after the action of the control: with the control's number,
/// with `Outside_window`, or with `No_control` for a key that is left in `Key`.
using Dialog_handler = std::function<void(int control)>;

/// Shows the top window and serves it until `End_dialog` is called; then closes it, and tells whether it was confirmed.
/// Actions and the handler run with the mouse cursor erased, so they are free to draw and to open other dialogs.
/// In the end the cursor is as it was before the window opened.
///
/// `on_idle` is for a dialog that watches the clock or the pointer: it is called after every poll, with the mouse
/// cursor drawn. `on_confirm` is called just before a confirmed window closes.
bool Run_window(const Dialog_handler& handler = {}, const std::function<void()>& on_idle = {},
                const std::function<void()>& on_confirm = {});

enum class Dialog_answer { Cancelled, Confirmed };

/// Ends the dialog of the top window, once the running action or handler has returned.
void End_dialog(Dialog_answer answer);

/// Cancels the dialog when the key left in `Key` is the platform's cancel key: for a window whose Cancel button
/// answers to another key, or that has none.
void End_dialog_on_cancel_key();

/// Ends the dialog with that answer.
Window_button& Add_answer_button(Rect area, std::string_view label, int underlined, Key_code shortcut,
                                 Dialog_answer answer);
/// Confirms the dialog; its key is Return.
Window_button& Add_ok_button(Rect area, std::string_view label = "OK", int underlined = 0);

/// Cancels the dialog; its key is the platform's cancel key.
Window_button& Add_cancel_button(Rect area, std::string_view label = "Cancel");

/// A button that shows an X while the flag is set, and flips it. The flag outlives the window.
Window_button& Add_check_box(Rect area, bool& flag, Key_code shortcut = 0, std::function<void()> on_change = {});

/// The same, with the X at a place of the window's own choosing, in window units.
Window_button& Add_check_box(Rect area, Point mark, bool& flag, Key_code shortcut = 0,
                             std::function<void()> on_change = {});

/// Draws the X of a check box that places it by its size, or its absence: for a flag that something else has changed.
void Show_check_mark(const Window_button& box, bool checked);

/// Shows a number at the right end of an input field.
void Show_number(const Window_hotspot& field, int value);

/// Lets the user type a number into an input field, brings it into the range, and shows it.
/// Tells whether the user confirmed; if not, the value stays.
bool Edit_number(const Window_hotspot& field, int& value, int minimum, int maximum);

/// An input field that shows the value, and edits it when clicked. The value outlives the window.
/// `on_change` is called after each confirmed edit.
Window_hotspot& Add_number_field(Point at, int digits, int& value, int minimum, int maximum,
                                 std::function<void()> on_change = {});
