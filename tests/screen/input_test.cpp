/*
 * Sends mouse, joystick and keyboard events through a simulated user and checks the pointer,
 * buttons and keys that the program makes of them. Most tests first put in a tool that only notes
 * what reaches it, then read the noted lists or the global pointer state. Watch_the_input replaces
 * just the operation that is current when it is called, so it has to follow any key that changes
 * the operation.
 */
#include "screen/input.h"

#include "core/settings/config.h"
#include "screen/operation_state.h"
#include "screen/view.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <SDL.h>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr int Full_tilt = 32767;

// Outlives a test, so the tests that compare it clear it first.
std::vector<Point> Seen_positions;
std::vector<Key_code> Seen_keys;

/// Replaces the current tool by one that only notes each new position and each key that reaches it.
void Watch_the_input(bool fast_mouse = true)
{
    const auto note = [] {
        static Point last = {-1, -1};
        // The exchange stores the new position and gives back the old one, so a position is noted
        // only when it differs from that of the last call.
        if (std::exchange(last, Mouse_position()) != Mouse_position()) Seen_positions.push_back(last);
        if (Key != No_key) Seen_keys.push_back(Key);
    };
    for (auto& depths : Operation[Current_operation]) depths.fill({note, false, fast_mouse});
}

// Leaves the event in the queue without running the program, so that several can wait there
// together.
void Queue_motion(int x, int y)
{
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = static_cast<Uint16>(x), .y = static_cast<Uint16>(y)};
    SDL_PushEvent(&event);
}

}  // namespace

TEST(Input, A_burst_of_moves_is_merged_as_far_as_the_tool_allows)
{
    Test_user user;
    Config.Merge_movement = 2;
    const auto positions_seen_in_burst = [&](bool fast_mouse) {
        Watch_the_input(fast_mouse);
        // Goes away from the burst, so that its first position is new, and the clearing then
        // forgets this move.
        user.move_to({50, 50});
        Seen_positions.clear();
        for (int x = 1; x <= 7; ++x) Queue_motion(x, 9);
        user.wait(0);
        return Seen_positions;
    };
    // A limit of 2 merges two further moves into one, so 1 to 7 arrive as 3, 6 and the remaining
    // 7. A fast tool gets only the last.
    EXPECT_THAT(positions_seen_in_burst(true), ElementsAre(Point{7, 9}));
    EXPECT_THAT(positions_seen_in_burst(false), ElementsAre(Point{3, 9}, Point{6, 9}, Point{7, 9}));
}

TEST(Input, The_pointer_stays_on_the_screen_and_a_gesture_in_its_view)
{
    Test_user user;
    user.move_to({400, 300});
    EXPECT_EQ(Mouse_position(), (Point{319, 239}));

    user.move_to({10, 10}).press('m');
    ASSERT_TRUE(Main_magnifier_mode);
    Watch_the_input();
    // A stack that is not empty means a gesture is under way, which ties the pointer to the view
    // named by Operation_in_magnifier.
    Operation_stack_size = 1;

    Operation_in_magnifier = false;
    user.move_to({300, 230});
    // The menu takes 54 of the 240 rows, so 185 is the last row above it.
    EXPECT_EQ(Mouse_position(), (Point{Main_separator_position - 1, 185}));

    Operation_in_magnifier = true;
    user.move_to({0, 20});
    EXPECT_EQ(Mouse_position(), (Point{Main_X_zoom, 20}));
}

TEST(Input, A_push_moves_one_pixel_then_pauses_then_speeds_up_to_three_a_poll)
{
    Test_user user;
    Watch_the_input();
    user.move_to({10, 50}).tilt_stick(0, 4096).wait(500);
    EXPECT_EQ(Mouse_X, 10) << "in the dead zone";

    user.tilt_stick(0, 4097).wait(200);
    EXPECT_EQ(Mouse_X, 11);
    user.wait(800);
    EXPECT_NEAR(Mouse_X, 10 + 56 + 4 + 1, 8);

    // Long after the square of the time has outgrown 32 bits.
    user.wait(70'000);
    // 70,000 squared is 4.9 billion, more than the 4.29 billion that 32 bits can hold. The pointer
    // must still have gone on to the edge.
    ASSERT_EQ(Mouse_X, 319);
    Seen_positions.clear();
    // The stick flips over without a rest in the middle, so no single step and pause come first:
    // the first move is already 319 - 3 = 316.
    user.tilt_stick(0, -Full_tilt).wait(100);
    ASSERT_GE(Seen_positions.size(), 2U);
    EXPECT_EQ(Seen_positions[0], (Point{316, 50}));
    EXPECT_EQ(Seen_positions[1], (Point{313, 50}));
}

TEST(Input, Opposite_pushes_cancel_and_a_magnified_step_is_a_picture_pixel)
{
    Test_user user;
    // The stick is pushed first and makes its single first step to 201; after that the key cancels
    // it.
    user.move_to({200, 50}).tilt_stick(0, Full_tilt).hold_key(Ctrl_modifier | SDLK_LEFT).wait(1000);
    EXPECT_EQ(Mouse_position(), (Point{201, 50}));

    // Letting go of the modifier alone ends the shortcut.
    user.tilt_stick(0, 0).release_key(Ctrl_modifier).press('m').move_to({200, 50}).wait(1000);
    // A picture pixel is 4 screen pixels wide in the magnifier here, so each key moves the pointer
    // by 4.
    user.press(Ctrl_modifier | SDLK_DOWN).press(Ctrl_modifier | SDLK_LEFT);
    EXPECT_EQ(Mouse_position(), (Point{196, 54}));
}

TEST(Input, Mouse_buttons_add_up_while_joystick_and_key_clicks_replace_each_other)
{
    Test_user user;
    Watch_the_input();
    user.move_to({20, 20}).hold(Left_button).hold(Right_button);
    EXPECT_EQ(Mouse_K, Left_button | Right_button);
    user.release(Left_button).release(Right_button);

    user.hold_joystick(Joybutton_left_click).hold_joystick(Joybutton_right_click);
    EXPECT_EQ(Mouse_K, Right_button);
    // The left joystick button is still down, but it was replaced and does not come back.
    user.release_joystick(Joybutton_right_click);
    EXPECT_EQ(Mouse_K, No_button);

    user.hold_key(Shift_modifier | ' ');
    EXPECT_EQ(Mouse_K, Right_button);
    user.release_key(Shift_modifier);
    EXPECT_EQ(Mouse_K, No_button);

    Keyboard_click_allowed = false;
    user.hold_key(' ');
    EXPECT_EQ(Mouse_K, No_button);
}

TEST(Input, The_swap_modifier_exchanges_a_held_button_and_never_leaves_it_down)
{
    Test_user user;
    Config.Swap_buttons = Ctrl_modifier;
    Watch_the_input();
    user.move_to({20, 20});

    for (const Key_code modifier : {Ctrl_modifier, Joystick_key(Joybutton_control)}) {
        for (const Key_code click : {Key_code{' '}, Joystick_key(Joybutton_left_click)}) {
            SCOPED_TRACE(testing::Message() << modifier << ", " << click);
            user.hold_key(click).hold_key(modifier);
            EXPECT_EQ(Mouse_K, Right_button);
            user.release_key(modifier);
            EXPECT_EQ(Mouse_K, Left_button);
            // The click is let go while swapped, so the right button has to be cleared although
            // the left one was pressed.
            user.hold_key(modifier).release_key(click);
            EXPECT_EQ(Mouse_K, No_button);
            user.release_key(modifier);
        }
    }
}

TEST(Input, Other_buttons_are_keys_that_carry_the_held_modifiers)
{
    Test_user user;
    Watch_the_input();
    user.move_to({20, 20}).hold_joystick(Joybutton_alt).press(Wheel_up_key).release_joystick(Joybutton_alt);
    user.hold_joystick(Joybutton_shift).press_joystick(1).release_joystick(Joybutton_shift).press_joystick(1);
    // The modifier buttons are not noted as keys themselves. The last press comes after shift was
    // released and is the bare 328.
    EXPECT_THAT(Seen_keys, ElementsAre(0xC000 | 325, 0x1000 | 328, 328));
    EXPECT_EQ(Mouse_position(), (Point{20, 20}));
}
