/*
 * Builds the on-screen keyboards as popup windows full of buttons, and turns a pressed button into
 * a key code. Opening one works out its place from the window beneath, draws the frame and then
 * adds the buttons, while `Add_key` records a code for each in `Key_codes`. The order of adding is
 * therefore the numbering that `Press_keyboard_key` looks up later. The codes serve one open
 * keyboard at a time, but the caps state outlives the popup.
 */
#include "screen/window/keyboard.h"

#include "core/text.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"
#include "screen/window/controls.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

namespace {

constexpr Size Full_keyboard_size{320, 87};
constexpr Size Keypad_size{215, 47};
constexpr Size Letter_key_size{18, 19};
constexpr int Letter_key_pitch = 19;
constexpr Rect Caps_key_area = Rect_at({3, 43}, Letter_key_size);

bool Caps_on = false;

/// What each control of the open keyboard types, from control 1 on.
std::vector<int> Key_codes;

// Every button of the popup has to come through here: one without a code would shift the codes of
// all later controls.
void Add_key(Rect area, std::string_view label, int code)
{
    Window_add_button(area, label);
    Key_codes.push_back(code);
}

void Add_key(Rect area, char character)
{
    Add_key(area, {&character, 1}, character);
}

void Add_key_row(Rect first, int pitch, std::string_view characters)
{
    for (const char character : characters) {
        Add_key(first, character);
        first.x += pitch;
    }
}

void Add_editing_keys(int y)
{
    Add_key({7, y, 43, 15}, "Clr", SDLK_CLEAR);
    Add_key({51, y, 43, 15}, "Del", SDLK_BACKSPACE);
    Add_key({95, y, 43, 15}, "OK", SDLK_RETURN);
    Add_key({139, y, 43, 15}, "Esc", Platform_cancel_key);
    Window_draw_sunken_frame({5, y - 2, 179, 19});
}

void Show_caps_state()
{
    const char glyph = Caps_on ? Caps_on_glyph : Caps_off_glyph;
    Window_draw_button(Caps_key_area, {&glyph, 1});
}

void Add_full_keyboard()
{
    Add_editing_keys(67);

    constexpr std::string_view number_block = "789"
                                              "456"
                                              "123"
                                              "0.,";
    // Keys are added in the order of this string, but placed by their index in the block. '5' has
    // index 4, hence column 1 and row 1, which gives x 211 and y 23.
    for (const char character : std::string_view("0123456789.,")) {
        const int place = static_cast<int>(number_block.find(character));
        Add_key({193 + 18 * (place % 3), 3 + 20 * (place / 3), 17, 19}, character);
    }

    Add_key_row(Rect_at({3, 3}, Letter_key_size), Letter_key_pitch, "QWERTYUIOP");
    Add_key_row(Rect_at({12, 23}, Letter_key_size), Letter_key_pitch, "ASDFGHJKL");
    Add_key(Caps_key_area, "", SDLK_CAPSLOCK);
    Show_caps_state();
    Add_key_row(Rect_at({22, 43}, Letter_key_size), Letter_key_pitch, "ZXCVBNM ");

    int y = 3;
    for (const char* symbols : {"-+*/|\\", "(){}[]", "_=<>%@", ":;`'\"~", "!?^&#$"}) {
        Add_key_row({247, y, 11, 15}, 12, symbols);
        y += 16;
    }
}

void Add_keypad()
{
    Add_editing_keys(27);
    Add_key(Rect_at({174, 3}, Letter_key_size), '0');
    Add_key_row(Rect_at({3, 3}, Letter_key_size), Letter_key_pitch, "123456789");
    Add_key(Rect_at({193, 3}, Letter_key_size), '.');
}

/// The popup looks like a drawer of the window, whose left edge is at that screen column.
void Draw_frame(Size size, int window_x)
{
    Window_fill_rectangle({1, 0, size.width - 1, size.height - 1}, MC_Light);
    Window_fill_rectangle({0, 0, 1, size.height - 2}, MC_White);
    Window_fill_rectangle({0, 0, (window_x + 2 - Top_window().position.x) / Menu_factor_X, 1}, MC_White);
    Window_fill_rectangle({2, size.height - 2, size.width - 2, 2}, MC_Black);
    if (size.width < Full_keyboard_size.width) Window_fill_rectangle({size.width - 2, 2, 2, size.height - 2}, MC_Black);
}

}  // namespace

void Open_keyboard_popup(Keyboard_layout layout, int field_y)
{
    const Size size = layout == Keyboard_layout::Full ? Full_keyboard_size : Keypad_size;
    // Taken before the popup opens, because from then on `Top_window` is the popup itself.
    const Rect window = Top_window().screen_area();
    const int x = window.x - (size.width * Menu_factor_X - window.width) / 2;
    const int below = window.y + Menu_factor_Y * (field_y + 9);
    const int above = window.y + Menu_factor_Y * (field_y - size.height - 4);
    // Take factor 1, a screen 200 high and a window at row 0. For a field at 40 the full keyboard
    // would span 49 to 136, so it goes below; for one at 120 it would end at 216, so it goes
    // above, at 29.
    Open_popup_window({x, below + size.height * Menu_factor_Y <= Screen_height ? below : above}, size);
    Draw_frame(size, window.x);

    Key_codes.clear();
    (layout == Keyboard_layout::Full ? Add_full_keyboard : Add_keypad)();
}

int Press_keyboard_key(int control)
{
    // Controls count from 1 and codes from 0, so control 1 gives the code of "Clr".
    const int code = Key_codes[control - 1];
    if (code == SDLK_CAPSLOCK) {
        const Cursor_lifted lifted;
        Caps_on = !Caps_on;
        Show_caps_state();
        return No_key;
    }
    // Letters are stored as capitals and lowered only here, so the caps key need not touch the
    // codes.
    return code >= 'A' && code <= 'Z' && !Caps_on ? To_lower(static_cast<char>(code)) : code;
}
