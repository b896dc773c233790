/*
 * Checks how keys are encoded, named, typed and matched to shortcuts. A key code holds the key in
 * its low bits and the modifiers in its top four: 0x1000 for Shift, 0x2000 for Ctrl, 0x4000 for
 * Alt and 0x8000 for Meta. Codes come from SDL events or from older BIOS codes, and many checks
 * compare the readable name instead of the number. Shortcut tests change a global table, so they
 * reset it before they start.
 */
#include "core/input/shortcuts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(Keys, Have_readable_names)
{
    // 0x7009 is the three modifiers 0x7000 with Tab, 9. The bit 0x800 marks a bare scan code, so
    // 0x282A is Ctrl with scan code 42. Numbered buttons count from 327: 338 is B11 and 426 is
    // B99. A code without a name is shown in hexadecimal. The literal for 0x8000 | 327 is in two
    // pieces because the digit 0 would otherwise become part of the \x81 escape.
    const std::pair<Key_code, const char*> cases[] = {
        {0, "None"},
        {'d', "'D'"},
        {' ', "' '"},
        {0x1061, "Shift+'A'"},
        {127, "Del"},
        {0x7009, "Ctrl+Alt+Shift+Tab"},
        {0x8061, "\x81'A'"},
        {160, "w0"},
        {255, "w95"},
        {256, "KP 0"},
        {265, "KP 9"},
        {271, "KP Enter"},
        {282, "F1"},
        {296, "F15"},
        {297, "0x129"},
        {311, "LWin"},
        {326, "WheelDown"},
        {0x282A, "Ctrl+[42]"},
        {327, "[A]"},
        {337, "[THUMB JOY]"},
        {0x1000 | 333, "Shift+[HOME]"},
        {338, "[B11]"},
        {426, "[B99]"},
        {0x8000 | 327, "\x81"
                       "0x147"},
        {427, "0x1AB"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(Describe_key_code(key), name);
}

TEST(Keys, Carry_the_modifiers_that_are_held)
{
    // Modifiers count whether they come with the event or are held according to SDL. Caps and Num
    // Lock are ignored, and KMOD_MODE counts as Alt: Ctrl, Alt and Meta make 0xE000. A Shift or
    // Mode key pressed by itself gives 0, but the left Super key is a key in its own right.
    const struct {
        SDL_keysym key;
        int held;
        Key_code code;
    } cases[] = {
        {{.sym = SDLK_a}, KMOD_RSHIFT | KMOD_CAPS | KMOD_NUM, 0x1061},
        {{.sym = SDLK_u, .mod = KMOD_LSHIFT}, KMOD_NONE, 0x1075},
        {{.sym = SDLK_F1}, KMOD_LCTRL | KMOD_MODE | KMOD_RMETA, 0xE000 | 282},
        {{.scancode = 42}, KMOD_LALT, 0x482A},
        {{}, KMOD_RCTRL, 0x2000},
        {{.sym = SDLK_LSHIFT}, KMOD_LSHIFT, 0},
        {{.sym = SDLK_MODE}, KMOD_MODE, 0},
        {{.sym = SDLK_LSUPER}, KMOD_NONE, 311},
    };
    for (const auto& [key, held, code] : cases) {
        // The held modifiers are global in SDL, so each case sets them afresh.
        SDL_SetModState(static_cast<SDLMod>(held));
        EXPECT_EQ(Translate_key_to_code(key), code);
    }
}

TEST(Keys, Type_characters_and_editing_commands)
{
    // The character of the event goes before the key: E with 0xE9 types 0xE9. 0x20AC cannot be
    // typed, so the key's own 'a' is used. Alt turns Return from 13 into 10.
    const std::pair<SDL_keysym, int> cases[] = {
        {{.sym = SDLK_e, .unicode = 0xE9}, 0xE9},
        {{.sym = SDLK_LEFT}, 276},
        {{.sym = SDLK_UP}, 0},
        {{.sym = SDLK_RETURN}, 13},
        {{.sym = SDLK_RETURN, .mod = KMOD_LALT}, 10},
        {{.sym = SDLK_a, .unicode = 0x2020}, 0xFFE5},
        {{.sym = SDLK_a, .unicode = 0x20AC}, 'a'},
    };
    for (const auto& [key, typed] : cases) EXPECT_EQ(Translate_key_to_ansi(key), typed);
}

TEST(Keys, Are_converted_from_bios_codes)
{
    // The low byte is the scan code, and 0x100, 0x200 and 0x400 add Shift, Ctrl and Alt. Function
    // keys have further scan codes for use with a modifier: 0x35E is Ctrl and Shift with 0x5E,
    // which is F1 again, just as 0x44 and 0x71 are both F10.
    const std::pair<int, const char*> cases[] = {
        {0x001, "Esc"},           {0x102, "Shift+'1'"}, {0x210, "Ctrl+'Q'"},     {0x41C, "Alt+Return"},
        {0x032, "'M'"},           {0x039, "' '"},       {0x044, "F10"},          {0x154, "Shift+F1"},
        {0x35E, "Ctrl+Shift+F1"}, {0x471, "Alt+F10"},   {0x04C, "KP 5"},         {0x153, "Shift+Del"},
        {0x483, "Alt+'='"},       {0x086, "F12"},       {0x289, "Ctrl+F11"},     {0x273, "Ctrl+Left"},
        {0x28D, "Ctrl+Up"},       {0x4A3, "Alt+Del"},   {0x0FF, "None"},         {0x03A, "CapsLck"},
        {0x046, "ScrlLock"},      {0x49C, "Alt+KP 5"},  {0x4A6, "Alt+KP Enter"},
    };
    for (const auto& [old_code, name] : cases) EXPECT_EQ(Describe_key_code(Convert_legacy_key_code(old_code)), name);
}

TEST(Shortcuts, Table_is_complete_and_fits_its_window)
{
    std::set<int> numbers;
    std::set<Shortcut_id> ids;
    std::set<Key_code> keys;
    for (const Shortcut_definition& row : ConfigKey) {
        SCOPED_TRACE(row.label);
        EXPECT_TRUE(numbers.insert(row.number).second);
        EXPECT_TRUE(ids.insert(row.id).second);
        // No default key may serve two rows or appear twice in one. No_key is exempt, as it fills
        // the unused places.
        for (const Key_code key : row.default_keys) EXPECT_TRUE(key == No_key || keys.insert(key).second);
        for (const char* line : {row.label, row.help[0], row.help[1], row.help[2]}) {
            // strlen needs a real string, so an unused help line must be empty and not null.
            EXPECT_LE(std::strlen(line), Shortcut_help_columns);
        }
    }
    EXPECT_EQ(numbers.size(), 198);
    // The set is sorted, so this is the largest number. With 198 different ones, none of them
    // negative, no number from 0 to 197 is left out.
    EXPECT_EQ(*numbers.rbegin(), 197);
    for (int id = 0; id <= 128; ++id) EXPECT_NE(Find_shortcut_definition(static_cast<Shortcut_id>(id)), nullptr) << id;
    EXPECT_EQ(Find_shortcut_definition(Button_shortcut(Menu_button_id::Choose_color)), nullptr);
}

TEST(Shortcuts, Match_either_key_but_never_no_key)
{
    Reset_shortcuts();
    const Shortcut_id undo = Button_shortcut(Menu_button_id::Undo);
    EXPECT_TRUE(Key_matches_shortcut('u', undo));
    EXPECT_TRUE(Key_matches_shortcut(335, undo));
    EXPECT_FALSE(Key_matches_shortcut(Shift_modifier | 'u', undo));
    EXPECT_TRUE(Key_matches_shortcut(Shift_modifier | 'u', Button_shortcut(Menu_button_id::Undo, Right_button)));
    // This shortcut has no key, so its places hold No_key. A plain comparison would make the
    // absence of a key trigger it.
    EXPECT_FALSE(Key_matches_shortcut(No_key, Shortcut_id::Zoom_20));
    EXPECT_FALSE(Key_matches_shortcut('u', Shortcut_id::None));

    EXPECT_EQ(Describe_shortcut(Button_shortcut(Menu_button_id::Quit)), "'Q' or [HOME]");
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Zoom_20), "None");
    Locate_shortcut_slot(Shortcut_id::Zoom_20)[1] = 'k';
    // Only the second place is filled, and the empty first one adds neither "None" nor "or".
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Zoom_20), "'K'");
}

TEST(Shortcuts, A_shared_key_stays_with_the_first_in_the_table)
{
    Reset_shortcuts();
    // The same key twice in one row is no conflict, and both stay.
    Locate_shortcut_slot(Shortcut_id::Scroll_up) = {'k', 'k'};
    Locate_shortcut_slot(Shortcut_id::Pointer_up) = {'j', 'k'};  // A lower id, but a later row.
    // Pointer_up loses 'k' to the row before it but keeps 'j', which in turn is taken away here
    // and leaves 'v'.
    Locate_shortcut_slot(Shortcut_id::Toggle_color_cycling) = {'j', 'v'};
    Drop_duplicate_shortcuts();

    EXPECT_EQ(Describe_shortcut(Shortcut_id::Scroll_up), "'K' or 'K'");
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Pointer_up), "'J'");
    EXPECT_EQ(Describe_shortcut(Shortcut_id::Toggle_color_cycling), "'V'");
}
