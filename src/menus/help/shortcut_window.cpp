/*
 * Edits the two keys of one shortcut in place. The buttons write straight into the stored pair,
 * and a copy taken beforehand is put back if the window is not confirmed. The window's handler
 * prints both slots again, so that what a button changed becomes visible.
 */
#include "menus/help/shortcut_window.h"

#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/settings/config.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/window/dialog.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

namespace {

// Exactly the length of the prompt in Capture_key, which would be cut if this were smaller.
constexpr int Key_name_length = 21;
// Shared by the key fields and their buttons, so that they stay aligned: the texts are at y 33 and
// 52, inside buttons that start at 30 and 49.
constexpr int Key_row_spacing = 19;

void Print_in_key_field(int slot, std::string_view text)
{
    const Point at{32, 33 + slot * Key_row_spacing};
    // Clears the whole field first, or a short key name would leave the end of a longer one behind
    // it.
    Window_fill_rectangle({at.x, at.y, Key_name_length * Glyph_side, Glyph_side}, MC_Light);
    Window_print_truncated(at, text, Key_name_length, MC_Black, MC_Light);
}

void Show_keys(const Shortcut_pair& keys)
{
    for (const int slot : {0, 1}) Print_in_key_field(slot, Describe_key_code(keys[slot]));
}

void Show_explanation(const Shortcut_definition& shortcut)
{
    Window_fill_rectangle({5, 16, 292, 11}, MC_Black);
    Window_print({7, 18}, shortcut.label, MC_White, MC_Black);
    Window_draw_sunken_frame({5, 68, 292, 37});
    Point at{8, 70};
    for (const char* line : shortcut.help) {
        Window_print(at, line);
        at.y += Glyph_side;
    }
}

/// The key that was pressed stays in `Key`.
void Capture_key(Shortcut_pair& keys, int slot)
{
    Print_in_key_field(slot, "*PRESS KEY OR BUTTON*");
    // Shows the mouse cursor during the wait, since a mouse button is an answer too. It lasts
    // until the function returns.
    const Cursor_shown shown;
    do {
        Poll_input();
    } while (Key == No_key);
    // The cancel key ends the wait and leaves the slot as it was, so it cannot be assigned here.
    if (Key != Platform_cancel_key) keys[slot] = Key;
}

void Drop_conflicts(Shortcut_id id)
{
    Shortcut_pair& keys = Locate_shortcut_slot(id);
    // The same key in both slots is kept in the first one only. Two empty slots also compare
    // equal, and stay empty.
    if (keys[0] == keys[1]) keys[1] = No_key;
    if (!Config.Allow_multi_shortcuts) Make_shortcut_exclusive(id);
}

}  // namespace

void Window_set_shortcut(Shortcut_id id)
{
    const Shortcut_definition* shortcut = Find_shortcut_definition(id);
    // Tested before anything is opened or changed, because the rest of the function needs the
    // definition.
    if (shortcut == nullptr) {
        Report_error();
        return;
    }
    // A reference to the stored keys, so each change takes effect at once, even before OK. The
    // copy on the next line is what makes cancelling possible.
    Shortcut_pair& keys = Locate_shortcut_slot(id);
    const Shortcut_pair keys_before = keys;

    Open_titled_window({302, 131}, "Keyboard shortcut");
    Add_cancel_button({181, 111, 55, 14});
    Add_ok_button({241, 111, 55, 14});
    Window_add_button({6, 111, 111, 14}, "Reset default").action = [&] { keys = shortcut->default_keys; };
    for (const int slot : {0, 1}) {
        const int y = 30 + slot * Key_row_spacing;
        // The slot is captured by value because the loop variable is gone when the button is
        // clicked. The keys are captured by reference, which works because this function does not
        // return before the window closes.
        Window_add_button({27, y, 177, 14}, "").action = [&keys, slot] { Capture_key(keys, slot); };
        Window_add_button({209, y, 56, 14}, "Remove").action = [&keys, slot] { keys[slot] = No_key; };
    }
    Show_explanation(*shortcut);
    Show_keys(keys);

    bool captured_return = false;
    const bool confirmed = Run_window([&](int) {
        Show_keys(keys);
        captured_return = Key == SDLK_RETURN;
        if (captured_return) End_dialog(Dialog_answer::Confirmed);
    });
    if (!confirmed) keys = keys_before;
    if (!captured_return) Drop_conflicts(id);
}
