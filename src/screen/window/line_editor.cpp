/*
 * Runs the editing of one text field and converts between numbers and their text.
 * `Read_text_input_limited` tidies the text, opens a keyboard popup unless the field is
 * hexadecimal, and lets `Edit_line` poll keys into an `Edited_line` until Return or cancel. It
 * then closes the popup and prints the result in the window beneath. While the popup is open it is
 * the top window, so the field is drawn by screen coordinates worked out beforehand.
 */
#include "screen/window/line_editor.h"

#include "core/arithmetic.h"
#include "core/scoped.h"
#include "core/text.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/drawing.h"
#include "screen/window/edited_line.h"
#include "screen/window/events.h"
#include "screen/window/keyboard.h"
#include "screen/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int Max_integer_length = 9;

/// `field` is in screen pixels, because the top window is the keyboard by now.
void Draw_input_field(Rect field, const Edited_line& line)
{
    const Cursor_lifted lifted;
    const std::string shown = line.shown();
    const int place = line.cursor_place();
    Print_with_menu_font(field.origin(), shown, MC_Black, MC_Light);
    // The character under the cursor is printed again on a darker ground. The place may be at most
    // the length of the shown text, since `substr` throws beyond it.
    Print_with_menu_font({field.x + Glyph_side * place * Menu_factor_X, field.y}, shown.substr(place, 1), MC_Black,
                         MC_Dark);
    Add_dirty_rectangle(field);
}

int Typed_key()
{
    return Key == Platform_cancel_key ? Key : Key_ANSI;
}

/// Each of the two polls once, and gives what was typed, or `No_key`. A click elsewhere counts as Return.
int Poll_keyboard_popup(const Edited_line& line)
{
    const int control = Window_poll_controls();
    if (control == Outside_window) return SDLK_RETURN;
    if (control == No_control) return Typed_key();
    const int key = Press_keyboard_key(control);
    // The popup has a single delete key: at the end of the line it removes backwards, elsewhere it
    // acts as Delete. A Backspace typed on the real keyboard comes through `Typed_key` and stays
    // what it is.
    return key == SDLK_BACKSPACE && !line.cursor_is_at_end() ? SDLK_DELETE : key;
}

int Poll_plain_keys()
{
    Poll_input();
    return Mouse_K != No_button ? SDLK_RETURN : Typed_key();
}

/// Tells whether the user confirmed.
bool Edit_line(Rect field, Edited_line& line, bool has_popup)
{
    const Scoped_value keyboard_clicks(Keyboard_click_allowed, false);
    Draw_input_field(field, line);
    const Cursor_shown shown;
    // The press that began the editing may still be held, and the first poll could take it for a
    // click that ends it.
    if (Mouse_K != No_button) Wait_mouse_release();

    while (true) {
        const int key = has_popup ? Poll_keyboard_popup(line) : Poll_plain_keys();
        if (key == SDLK_RETURN || key == Platform_cancel_key) return key == SDLK_RETURN;
        if (key == No_key) continue;
        line.press(key);
        Draw_input_field(field, line);
    }
}

/// A click that ended the editing goes on to whatever it hit in the dialog.
void Close_keyboard_popup()
{
    // Kept aside because `Close_top_window` marks all buttons as up.
    const int buttons = Mouse_K;
    Close_top_window();
    Mouse_K = buttons;
}

}  // namespace

bool Read_text_input_limited(Point at, std::string& text, int visible_length, int max_length, Input_type type,
                             int decimals)
{
    const Cursor_lifted lifted;
    const Rect field = Rect_at(at, {Glyph_side * visible_length, Glyph_side});
    const Rect field_on_screen = Window_to_screen(field);
    const bool is_integer = type == Input_type::Integer;
    const bool is_decimal = type == Input_type::Decimal;
    const bool has_popup = type != Input_type::Hexadecimal;

    if (Mouse_K == Right_button) text.clear();
    // Brings the number into plain form before editing: "007" becomes "7", and "2147483647" is cut
    // to the nine characters "214748364".
    if (is_integer && !text.empty()) text = std::to_string(Leading_integer(text)).substr(0, Max_integer_length);

    if (has_popup)
        Open_keyboard_popup(is_integer || is_decimal ? Keyboard_layout::Keypad : Keyboard_layout::Full, at.y);
    Edited_line line(text, visible_length, max_length, type);
    const bool confirmed = Edit_line(field_on_screen, line, has_popup);
    if (has_popup) Close_keyboard_popup();
    // The key that ended the editing must not act on the dialog as well.
    Key = No_key;

    if (confirmed) text = line.text();
    if (is_integer && text.empty()) text.push_back('0');
    // This also runs after a cancel, so the text is rounded and padded either way.
    if (is_decimal) {
        const double value = Round_to_decimals(std::strtod(text.c_str(), nullptr), decimals);
        text = Format_float_right_aligned(value, decimals, visible_length);
    }

    const std::string shown = Truncated(text, visible_length);
    // Integers are aligned to the right by moving the print position; decimals already carry their
    // padding as blanks.
    const int indent = is_integer ? Glyph_side * std::min(max_length, visible_length) - Text_width(shown) : 0;
    Window_fill_rectangle(field, MC_Light);
    Window_print(at + Point{std::max(0, indent), 0}, shown);
    return confirmed;
}

bool Read_text_input(Point at, std::string& text, int visible_length, Input_type type)
{
    const int max_length = type == Input_type::File_name ? Max_input_length : visible_length;
    return Read_text_input_limited(at, text, visible_length, max_length, type);
}

int Leading_integer(const std::string& text)
{
    using Limits = std::numeric_limits<int>;
    // `strtol` stops at the first character that is no digit, so "12ab" gives 12. Values beyond an
    // `int` end at its limits instead of wrapping.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

std::string Format_float_right_aligned(double value, int decimals, int width)
{
    std::string text = Format("%.*f", decimals, value);
    // Without this test, 100 with no decimals would lose its zeros and become "1". With two
    // decimals, "2.50" becomes "2.5", and "3.00" becomes "3." and then "3".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return Format("%*s", width, text.c_str());
}
