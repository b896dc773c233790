#pragma once

// The on-screen keyboards of the line editor. Each is a popup, which its user closes with `Close_top_window`.

enum class Keyboard_layout { Full, Keypad };

/// Opens it below the line of the top window that starts at `field_y`, or above when the screen ends too soon.
void Open_keyboard_popup(Keyboard_layout layout, int field_y);

/// What pressing that control of the popup types, as `Key_ANSI` would hold it or else `Platform_cancel_key`.
/// The caps key types nothing, and switches the case of the letters for this keyboard and all later ones.
int Press_keyboard_key(int control);
