/*
 * Translates SDL keyboard events in two independent ways, and names the results.
 * `Translate_key_to_code` gives a key with its modifiers, as shortcuts need it, while
 * `Translate_key_to_ansi` gives the character typed, as text input needs it. `Describe_key_code`
 * takes a code apart again, in the order modifiers, joystick button, scancode, symbol. The tables
 * are constant, and the only outside state read is SDL's current modifier state.
 */
#include "core/input/keys.h"

#include "core/text.h"

#include <algorithm>
#include <iterator>

namespace {

// Codes from `Joystick_key(0)`, which is 327, up to 426 are named as joystick buttons.
constexpr int Joystick_button_limit = 100;
constexpr char Meta_glyph = '\x81';

// For symbols whose name cannot be computed. `Symbol_name` tries its ranges first, so an entry for
// a letter, a keypad digit or a function key would never be reached.
struct Key_name {
    Key_code key;
    const char* name;
};

// clang-format off
constexpr Key_name Key_names[] = {
    {SDLK_BACKSPACE, "Backspace"}, {SDLK_TAB, "Tab"},            {SDLK_CLEAR, "Clear"},
    {SDLK_RETURN, "Return"},       {SDLK_PAUSE, "Pause"},        {SDLK_ESCAPE, "Esc"},
    {SDLK_DELETE, "Del"},          {SDLK_KP_PERIOD, "KP ."},     {SDLK_KP_DIVIDE, "KP /"},
    {SDLK_KP_MULTIPLY, "KP *"},    {SDLK_KP_MINUS, "KP -"},      {SDLK_KP_PLUS, "KP +"},
    {SDLK_KP_ENTER, "KP Enter"},   {SDLK_KP_EQUALS, "KP ="},     {SDLK_UP, "Up"},
    {SDLK_DOWN, "Down"},           {SDLK_RIGHT, "Right"},        {SDLK_LEFT, "Left"},
    {SDLK_INSERT, "Ins"},          {SDLK_HOME, "Home"},          {SDLK_END, "End"},
    {SDLK_PAGEUP, "PgUp"},         {SDLK_PAGEDOWN, "PgDn"},      {SDLK_NUMLOCK, "NumLock"},
    {SDLK_CAPSLOCK, "CapsLck"},    {SDLK_SCROLLOCK, "ScrlLock"}, {SDLK_RSHIFT, "RShift"},
    {SDLK_LSHIFT, "LShift"},       {SDLK_RCTRL, "RCtrl"},        {SDLK_LCTRL, "LCtrl"},
    {SDLK_RALT, "RAlt"},           {SDLK_LALT, "LAlt"},          {SDLK_RMETA, "RMeta"},
    {SDLK_LMETA, "LMeta"},         {SDLK_LSUPER, "LWin"},        {SDLK_RSUPER, "RWin"},
    {SDLK_MODE, "AltGr"},          {SDLK_COMPOSE, "Comp"},       {SDLK_HELP, "Help"},
    {SDLK_PRINT, "Print"},         {SDLK_SYSREQ, "SysReq"},      {SDLK_BREAK, "Break"},
    {SDLK_MENU, "Menu"},           {SDLK_POWER, "Power"},        {SDLK_EURO, "Euro"},
    {SDLK_UNDO, "Undo"},           {Middle_button_key, "Mouse3"},
    {Wheel_up_key, "WheelUp"},     {Wheel_down_key, "WheelDown"},
};
// clang-format on

/// A value beyond Latin-1 that some keyboard layouts report, and the character that it is taken for.
struct Wide_character {
    int unicode;
    // Handed to the caller as it stands, high byte included: 0x1320 gives 0xFFFB.
    int typed;
};

constexpr Wide_character Wide_characters[] = {
    {0x1320, 0xFFFB}, {0x1420, 0xFFF9}, {0x1A20, 0xFFE9}, {0x1C20, 0xFFF4}, {0x1D20, 0xFFF6}, {0x1E20, 0xFFE4},
    {0x201A, 0xFFE8}, {0x2020, 0xFFE5}, {0x2120, 0xFFE7}, {0x2220, 0xFFF2}, {0x2620, 0xFFE0}, {0x3020, 0xFFEB},
    {0x3920, 0xFFEF}, {0x5201, 0xFFEE}, {0x5301, 0xFFA3}, {0x6001, 0xFFE8}, {0x8100, 0xFFFC}, {0x8D00, 0xFFEC},
    {0x9201, 0xFFE2}, {0xA000, 0xFFE1}, {0xA100, 0xFFED}, {0xA200, 0xFFF3}, {0xA300, 0xFFFA}, {0xA400, 0xFFF1},
    {0xA700, 0xFFBA}, {0xC600, 0xFFE3}, {0xC602, 0xFFEA}, {0xDC02, 0xFFFF},
};

// Reached only when SDL gives no character for the key. Return becomes a line feed with Alt or
// Meta held and a carriage return otherwise, so the caller can tell the two apart.
int Editing_key(const SDL_keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE:
    case SDLK_DELETE:
    case SDLK_RIGHT:
    case SDLK_LEFT:
    case SDLK_HOME:
    case SDLK_END: return key.sym;
    case SDLK_RETURN: return (key.mod & (KMOD_ALT | KMOD_META)) != 0 ? '\n' : '\r';
    default: return key.sym == Platform_cancel_key ? Platform_cancel_key : 0;
    }
}

std::string Joystick_button_name(int button)
{
    // The caller has ruled out negative numbers. A button past the end of the name table is shown
    // by its number, as in "[B40]".
    return button < std::ssize(Joybutton_names) ? Joybutton_names[button] : Format("[B%d]", button);
}

std::string Symbol_name(int symbol)
{
    // Letter symbols are in lower case, so 'c' is shown as 'C', like the label on the key.
    if (symbol >= ' ' && symbol <= '~') return Format("'%c'", To_upper(static_cast<char>(symbol)));
    if (symbol >= SDLK_WORLD_0 && symbol <= SDLK_WORLD_95) return Format("w%d", symbol - SDLK_WORLD_0);
    if (symbol >= SDLK_KP0 && symbol <= SDLK_KP9) return Format("KP %d", symbol - SDLK_KP0);
    if (symbol >= SDLK_F1 && symbol <= SDLK_F15) return Format("F%d", symbol - SDLK_F1 + 1);

    const auto* const known = std::ranges::find(Key_names, symbol, &Key_name::key);
    // A symbol without a name still gets a distinct text: `Unused_key`, 323, becomes "0x143".
    return known != std::end(Key_names) ? known->name : Format("0x%X", symbol);
}

}  // namespace

Key_code Map_modifier_state(int state)
{
    Key_code modifiers = 0;
    // SDL's masks for Shift, Ctrl, Alt and Meta cover the left and the right key, so the side is
    // lost here. Num Lock and Caps Lock set no bit, and so do not alter a shortcut.
    if (state & KMOD_SHIFT) modifiers |= Shift_modifier;
    if (state & KMOD_CTRL) modifiers |= Ctrl_modifier;
    if (state & (KMOD_ALT | KMOD_MODE)) modifiers |= Alt_modifier;
    if (state & KMOD_META) modifiers |= Meta_modifier;
    return modifiers;
}

Key_code Modifier_of_key(SDLKey symbol)
{
    switch (symbol) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Shift_modifier;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Ctrl_modifier;
    case SDLK_LALT:
    case SDLK_RALT:
    // AltGr counts as Alt, in agreement with `Map_modifier_state`.
    case SDLK_MODE: return Alt_modifier;
    case SDLK_LMETA:
    case SDLK_RMETA: return Meta_modifier;
    default: return 0;
    }
}

Key_code Translate_key_to_code(const SDL_keysym& key)
{
    if (Modifier_of_key(key.sym) != 0) return No_key;

    Key_code code = key.sym;
    // A scancode has 8 bits and cannot reach the flag: scancode 0x7A gives 0x87A.
    if (key.sym == SDLK_UNKNOWN && key.scancode != 0) code = Scancode_flag | key.scancode;
    // A modifier may be up again by the time a busy program reads the key; and one on the joystick is in no event.
    return code | Map_modifier_state(key.mod | SDL_GetModState());
}

int Translate_key_to_ansi(const SDL_keysym& key)
{
    // SDL 1.2 fills in `unicode` only while its Unicode translation is enabled, and for key
    // presses, not releases. Otherwise just the editing keys give a result.
    if (key.unicode == 0) return Editing_key(key);
    if (key.unicode <= 0xFF) return key.unicode;

    const auto* const known = std::ranges::find(Wide_characters, int{key.unicode}, &Wide_character::unicode);
    return known != std::end(Wide_characters) ? known->typed : key.sym;
}

std::string Describe_key_code(Key_code key)
{
    if (key == No_key) return "None";

    std::string name;
    if (key & Ctrl_modifier) name += "Ctrl+";
    if (key & Alt_modifier) name += "Alt+";
    if (key & Shift_modifier) name += "Shift+";
    if (key & Meta_modifier) name += Meta_glyph;

    // Keyboard symbols and the mouse codes come out negative here. Scancode codes start at 0x0800
    // and so give 1721 or more, beyond the limit.
    const int button = (key & ~(Ctrl_modifier | Alt_modifier | Shift_modifier)) - Joystick_key(0);
    if (button >= 0 && button < Joystick_button_limit) return name + Joystick_button_name(button);

    // The mask removes the flag and the modifiers together: 0x2063 leaves 0x63, and the name is
    // "Ctrl+'C'".
    const int number = key & (Scancode_flag - 1);
    return name + (key & Scancode_flag ? Format("[%d]", number) : Symbol_name(number));
}
