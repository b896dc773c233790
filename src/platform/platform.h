#pragma once

#include <span>

// What differs between the handhelds. Each has one file that defines these constants, and a program is linked with
// one of those files. Buttons go by their number in SDL's joystick events.

/// The labels of the buttons, from button 0 on.
extern const std::span<const char* const> Joybutton_names;

// The buttons that stand in for the modifier keys and the mouse buttons.
extern const int Joybutton_shift, Joybutton_control, Joybutton_alt;
extern const int Joybutton_left_click, Joybutton_right_click;

/// The button that every dialog takes as Cancel.
extern const int Joybutton_cancel;

// The default second keys of three shortcuts.
extern const int Joybutton_undo, Joybutton_redo, Joybutton_quit;

/// The way that a button of the d-pad moves the pointer: each of the two is -1, 0 or 1, and y grows downwards.
struct Dpad_direction {
    int x;
    int y;
};

/// The directions of the d-pad, from button 0 on. Empty on a handheld whose stick reports axes instead.
extern const std::span<const Dpad_direction> Dpad_buttons;

/// Replaces the process with the handheld's own menu program, after flushing the standard output.
/// Returns only where there is no such program.
void Hand_over_to_menu_program();
