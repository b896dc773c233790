/*
 * Checks how the key codes of the joystick buttons are named, and which of them the default
 * shortcuts use.
 */
#include "core/input/shortcuts.h"

#include <gtest/gtest.h>

TEST(Wiz_buttons, Go_by_the_labels_on_the_case)
{
    std::string names;
    for (Key_code key = 327; key <= 345; ++key) names += Describe_key_code(key);
    EXPECT_EQ(names, "[UP][UP-LEFT][LEFT][DOWN-LEFT][DOWN][DOWN-RIGHT][RIGHT][UP-RIGHT]"
                     "[MENU][SELECT][L][R][A][B][X][Y][VOL UP][VOL DOWN][B18]");
    // Code 327 is the first button, so 341 is the fifteenth name above, [X].
    EXPECT_EQ(Platform_cancel_key, 341);
}

TEST(Wiz_buttons, Undo_redo_and_quit_by_default)
{
    // Brings back the defaults that the expectations below describe.
    Reset_shortcuts();
    EXPECT_EQ(Describe_shortcut(Button_shortcut(Menu_button_id::Undo)), "'U' or [L]");
    EXPECT_EQ(Describe_shortcut(Button_shortcut(Menu_button_id::Undo, Right_button)), "Shift+'U' or [R]");
    EXPECT_EQ(Describe_shortcut(Button_shortcut(Menu_button_id::Quit)), "'Q' or [MENU]");
}
