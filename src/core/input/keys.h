#pragma once

#include "platform/platform.h"

#include <SDL_keyboard.h>

#include <string>

/// A key, an extra mouse button or a joystick button, with the modifiers that were held: 16 bits.
/// A key of the keyboard is its SDL symbol, so a letter is in lower case whether or not Shift is held.
using Key_code = int;

constexpr Key_code No_key = 0;

constexpr Key_code Scancode_flag = 0x0800;  ///< The bits below it are the scancode of a key that has no symbol.
constexpr Key_code Shift_modifier = 0x1000;
constexpr Key_code Ctrl_modifier = 0x2000;
constexpr Key_code Alt_modifier = 0x4000;
constexpr Key_code Meta_modifier = 0x8000;
constexpr Key_code All_modifiers = Shift_modifier | Ctrl_modifier | Alt_modifier | Meta_modifier;

// The codes beyond SDL's last symbol.
constexpr Key_code Unused_key = 323;  ///< Nothing produces it: the shortcut of a control that has none.
constexpr Key_code Middle_button_key = 324;
constexpr Key_code Wheel_up_key = 325;
constexpr Key_code Wheel_down_key = 326;

constexpr Key_code Joystick_key(int button)
{
    return Wheel_down_key + 1 + button;
}

constexpr Key_code Without_modifiers(Key_code key)
{
    return key & ~All_modifiers;
}

/// What every dialog takes as Cancel.
inline const Key_code Platform_cancel_key = Joystick_key(Joybutton_cancel);

/// The modifier bits for a modifier state of SDL.
Key_code Map_modifier_state(int state);

/// The bit that a modifier key stands for; 0 for any other key.
Key_code Modifier_of_key(SDLKey symbol);

/// The code of a key with the modifiers that were or still are held; `No_key` for a modifier key itself.
Key_code Translate_key_to_code(const SDL_keysym& key);

/// The character that a key types, or the symbol of an editing key; 0 for any other.
int Translate_key_to_ansi(const SDL_keysym& key);

/// The name shown to the user, such as "Ctrl+Shift+'C'".
std::string Describe_key_code(Key_code key);

/// From the oldest settings files: a PC BIOS keyboard code in the low byte, then a bit each for Shift, Ctrl and Alt.
Key_code Convert_legacy_key_code(int old_code);
