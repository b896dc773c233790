#include "platform/platform.h"

namespace {
// The d-pad is buttons 0 to 7, anticlockwise from the top.
constexpr Dpad_direction Dpad[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};

enum Button { Menu = 8, Select, L, R, A, B, X, Y, Volume_up, Volume_down };

constexpr const char* Names[] = {
    "[UP]",     "[UP-LEFT]", "[LEFT]", "[DOWN-LEFT]", "[DOWN]", "[DOWN-RIGHT]", "[RIGHT]", "[UP-RIGHT]", "[MENU]",
    "[SELECT]", "[L]",       "[R]",    "[A]",         "[B]",    "[X]",          "[Y]",     "[VOL UP]",   "[VOL DOWN]",
};
}  // namespace

constinit const std::span<const char* const> Joybutton_names = Names;
constinit const std::span<const Dpad_direction> Dpad_buttons = Dpad;

const int Joybutton_shift = X;
const int Joybutton_control = Select;
const int Joybutton_alt = Y;
const int Joybutton_left_click = A;
const int Joybutton_right_click = B;
const int Joybutton_cancel = X;  // Shift takes it first, so dialogs are left through their Cancel buttons.
const int Joybutton_undo = L;
const int Joybutton_redo = R;
const int Joybutton_quit = Menu;
