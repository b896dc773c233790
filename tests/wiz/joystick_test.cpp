/*
 * Drives the pointer and the mouse buttons through joystick events, and checks the program's mouse
 * state once it is at rest.
 */
#include "core/settings/config.h"
#include "screen/input.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {
enum Wiz_button { Up, Up_left, Left, Down_left, Down, Down_right, Right, Up_right, Select = 9, A = 12 };
}

TEST(Wiz_joystick, Each_button_of_the_dpad_moves_the_pointer_its_way_until_released)
{
    const std::pair<Wiz_button, Point> cases[]{{Up, {50, 49}},        {Up_left, {49, 49}}, {Left, {49, 50}},
                                               {Down_left, {49, 51}}, {Down, {50, 51}},    {Down_right, {51, 51}},
                                               {Right, {51, 50}},     {Up_right, {51, 49}}};
    Test_user user;
    for (const auto& [button, expected] : cases) {
        // A press moves the pointer by one pixel; the second that follows shows that it stops on
        // release.
        user.move_to({50, 50}).press_joystick(button).wait(1000);
        EXPECT_EQ(Mouse_position(), expected) << "button " << button;
    }

    // Left and right cancel out after the first step to 49, while the upward part goes on.
    user.move_to({50, 50}).hold_joystick(Up_left).hold_joystick(Right).wait(500);
    EXPECT_EQ(Mouse_X, 49);
    EXPECT_LT(Mouse_Y, 45);
}

TEST(Wiz_joystick, A_click_released_while_the_buttons_are_swapped_ends)
{
    Test_user user;
    Config.Swap_buttons = Ctrl_modifier;
    user.move_to({50, 50}).hold_joystick(Select).hold_joystick(A);
    EXPECT_EQ(Mouse_K, Right_button);
    // Select is still held here, so the release arrives with the swap in force.
    user.release_joystick(A);
    EXPECT_EQ(Mouse_K, No_button);
}
