/*
 * Supplies the Caanoo's button labels and the buttons that act as modifiers, mouse buttons and
 * default shortcuts.
 */
#include "platform/platform.h"

namespace {
// Each value is a joystick button number and also an index into Names, so both lists must keep the
// same order.
enum Button { A, X, B, Y, L, R, Home, Hold, Button_I, Button_II, Thumb };

constexpr const char* Names[] = {
    "[A]", "[X]", "[B]", "[Y]", "[L]", "[R]", "[HOME]", "[HOLD]", "[BUTTON I]", "[BUTTON II]", "[THUMB JOY]",
};
}  // namespace

constinit const std::span<const char* const> Joybutton_names = Names;
constinit const std::span<const Dpad_direction> Dpad_buttons;

const int Joybutton_shift = L;
const int Joybutton_control = R;
const int Joybutton_alt = Y;
const int Joybutton_left_click = A;
const int Joybutton_right_click = B;
const int Joybutton_cancel = Home;
const int Joybutton_undo = Button_I;
const int Joybutton_redo = Button_II;
const int Joybutton_quit = Home;
