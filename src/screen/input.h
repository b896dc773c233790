#pragma once

#include "core/geometry.h"
#include "core/input/keys.h"
#include "core/input/menu_button_id.h"

// The only reader of SDL's events. Touch screen, joystick and keyboard all end up as one pointer and one key.

extern int Mouse_X, Mouse_Y;  ///< In screen pixels.
extern int Mouse_K;           ///< The `Mouse_button` bits that are held.

extern Key_code Key;  ///< What was pressed in the last poll, or 0.
extern int Key_ANSI;  ///< Its character for text entry, or 0.

/// The window control that has the pointer to itself, or 0. It is cleared when the last button is released.
extern int Input_sticky_control;

/// Whether the click shortcuts act. The line editor needs their keys for typing.
extern bool Keyboard_click_allowed;

/// The system asked the program to end. The main loop clears it.
extern bool Quit_is_required;

/// The user has agreed to it: the main loop ends after this pass.
extern bool Quitting;

/// The size that the user has given the window, in display pixels, until a mode is set; else 0.
extern int Resize_width, Resize_height;

/// How long a loop that only waits for the user sleeps between two polls, in milliseconds.
constexpr int Idle_poll_delay = 20;

inline Point Mouse_position()
{
    return {Mouse_X, Mouse_Y};
}

/// Brings the display up to date, steps the colour cycles, and takes events up to the first one that needs an answer.
/// Tells whether anything happened; when nothing did, it sleeps that many milliseconds first.
bool Poll_input(int sleep = Idle_poll_delay);

/// Polls until no mouse button is held.
void Wait_mouse_release();

/// The same with the cursor on the screen meanwhile, so that the rest of a press acts on nothing else.
void Swallow_press();

/// Puts the system's pointer where ours is.
void Warp_system_pointer();
