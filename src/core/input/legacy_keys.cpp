/*
 * Converts old keyboard codes through a table that is built at compile time, with a row for each
 * BIOS code and a column for each modifier case. The conversion takes the row from the low byte
 * and the column from the modifier bits, then adds those bits to the symbol found. Cells that are
 * never entered stay 0, so an unknown code yields its modifiers alone, or `No_key` without any.
 */
#include "core/input/keys.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace {

enum Column { Plain, Shifted, With_ctrl, With_alt, Column_count };

/// The symbol for each keyboard code of the PC BIOS. Many keys report a code of their own under a modifier.
constexpr auto Scancode_to_sym = [] {
    std::array<std::array<std::uint16_t, Column_count>, 256> table{};
    // Writes the symbols to consecutive codes from `code` on, in the given columns. As this runs
    // at compile time, a run past code 255 would not compile.
    const auto enter = [&](std::initializer_list<Column> columns, int code, const auto& symbols) {
        for (const auto symbol : symbols) {
            for (const Column column : columns) table[code][column] = static_cast<std::uint16_t>(symbol);
            ++code;
        }
    };
    using Keys = std::initializer_list<int>;
    using Characters = std::u16string_view;
    const auto always = {Plain, Shifted, With_ctrl, With_alt};
    const Keys function_keys{SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10};
    const Keys keypad{SDLK_HOME,    SDLK_UP,  SDLK_PAGEUP, SDLK_KP_MINUS, SDLK_LEFT,   SDLK_KP5,   SDLK_RIGHT,
                      SDLK_KP_PLUS, SDLK_END, SDLK_DOWN,   SDLK_PAGEDOWN, SDLK_INSERT, SDLK_DELETE};
    const Characters digit_row = u"1234567890-=";

    enter(always, 1, Keys{SDLK_ESCAPE});
    enter({Plain, Shifted}, 2, digit_row);
    // Text works as a list of keys because SDL's symbols for these keys equal their ASCII values.
    // The 15 characters fill codes 14 to 28.
    enter(always, 14, Characters(u"\b\tqwertyuiop[]\r"));
    enter(always, 29, Keys{SDLK_LCTRL});
    enter(always, 30, Characters(u"asdfghjkl;'`"));
    enter(always, 42, Keys{SDLK_LSHIFT});
    enter(always, 43, Characters(u"\\zxcvbnm,./"));
    enter(always, 54, Keys{SDLK_RSHIFT, SDLK_KP_MULTIPLY, SDLK_LALT, SDLK_SPACE, SDLK_CAPSLOCK});
    enter({Plain}, 59, function_keys);
    enter(always, 69, Keys{SDLK_NUMLOCK, SDLK_SCROLLOCK});
    // Ctrl is left out because its keypad codes are entered separately, from 114, 132 and 141 on.
    enter({Plain, Shifted, With_alt}, 71, keypad);

    enter({Shifted}, 84, function_keys);
    enter({With_ctrl}, 94, function_keys);
    enter({With_alt}, 104, function_keys);
    enter({With_ctrl}, 114, Keys{SDLK_PRINT, SDLK_LEFT, SDLK_RIGHT, SDLK_END, SDLK_PAGEDOWN, SDLK_HOME});
    enter({With_alt}, 120, digit_row);
    enter({With_ctrl}, 132, Keys{SDLK_PAGEUP});
    // Relies on the order of `Column`: F11 and F12 are 133 and 134 plain, 135 and 136 with Shift,
    // and so on up to 140.
    for (const Column column : always) enter({column}, 133 + 2 * column, Keys{SDLK_F11, SDLK_F12});
    enter({With_ctrl}, 141,
          Keys{SDLK_UP, SDLK_KP_MINUS, SDLK_KP5, SDLK_KP_PLUS, SDLK_DOWN, SDLK_INSERT, SDLK_DELETE, SDLK_TAB,
               SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY});
    enter({With_alt}, 151, keypad);
    enter({With_alt}, 164, Keys{SDLK_KP_DIVIDE, SDLK_TAB, SDLK_KP_ENTER});
    enter({Plain, Shifted, With_ctrl}, 224, Keys{SDLK_KP_ENTER});
    return table;
}();

}  // namespace

Key_code Convert_legacy_key_code(int old_code)
{
    // Moves bits 8 to 10 to bits 12 to 14. For 0x22E this gives Ctrl, and row 46 holds 'c', so the
    // result is 0x2063.
    const Key_code modifiers = (old_code << 4) & (Shift_modifier | Ctrl_modifier | Alt_modifier);

    Column column = Plain;
    // Later tests win: Alt before Ctrl before Shift. This only picks the column; the result keeps
    // all the modifiers.
    if (modifiers & Shift_modifier) column = Shifted;
    if (modifiers & Ctrl_modifier) column = With_ctrl;
    if (modifiers & Alt_modifier) column = With_alt;
    return Scancode_to_sym[old_code & 0xFF][column] | modifiers;
}
