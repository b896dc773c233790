// Compiled into the tests of both handhelds.

#include "core/picture/pictures.h"
#include "files/load_save.h"
#include "platform/platform.h"
#include "screen/input.h"
#include "screen/window/window.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

using testing::ElementsAre;

namespace {

/// Somebody who has lost the stylus.
class Joystick_user : private Test_user {
public:
    using Test_user::directory, Test_user::has_quit, Test_user::painted_points, Test_user::window_title;
    using Test_user::position_of, Test_user::position_of_control, Test_user::position_of_text;
    using Test_user::press_joystick, Test_user::Test_user;

    // Looks at the pointer anew after each push, because the distance that a held direction covers
    // is not known exactly.
    void steer_to(Point target)
    {
        constexpr int most_pushes = 100;
        for (int pushes = 0; Mouse_position() != target; ++pushes) {
            // A failure leaves only this function; the caller goes on and clicks wherever the
            // pointer stands.
            ASSERT_LT(pushes, most_pushes) << "The pointer does not get there";
            const Point way = target - Mouse_position();
            // A tap goes one pixel, and a second of holding some dozens.
            const int distance = std::max(std::abs(way.x), std::abs(way.y));
            // Each axis is cut down to a direction: a way of {40, -3} becomes a push to {1, -1},
            // held for 700 ms because 40 > 30. An axis that has arrived gets 0 and stays put.
            push({std::clamp(way.x, -1, 1), std::clamp(way.y, -1, 1)}, distance > 30 ? 700 : 0);
        }
    }

    void click_at(Point target)
    {
        steer_to(target);
        press_joystick(Joybutton_left_click);
    }

    void drag_between(Point from, Point to)
    {
        steer_to(from);
        hold_joystick(Joybutton_left_click);
        steer_to(to);
        release_joystick(Joybutton_left_click);
    }

private:
    void push(Point direction, int milliseconds)
    {
        constexpr int full_tilt = 32767;
        if (Dpad_buttons.empty()) {
            tilt_stick(0, direction.x * full_tilt).tilt_stick(1, direction.y * full_tilt).wait(milliseconds);
            // Both axes go back to rest, or the pointer would keep moving.
            tilt_stick(0, 0).tilt_stick(1, 0).wait(0);
            return;
        }
        // The place in the table is the number of the button. `steer_to` may ask for any of the
        // eight directions, so the table must hold them all.
        const auto found = std::ranges::find(Dpad_buttons, direction, [](auto way) { return Point{way.x, way.y}; });
        const auto button = static_cast<int>(found - Dpad_buttons.begin());
        hold_joystick(button).wait(milliseconds).release_joystick(button);
    }
};

TEST(Handheld, A_picture_is_drawn_and_saved_with_the_joystick_alone)
{
    constexpr int name_field = 8;
    Joystick_user user;
    user.click_at(user.position_of(Menu_button_id::Lines));
    user.drag_between({10, 10}, {12, 12});
    user.drag_between({50, 20}, {90, 20});
    // Both ends of a line count: 10 to 12 makes 3 points, 50 to 90 makes 41.
    EXPECT_EQ(user.painted_points().size(), 3 + 41);
    user.press_joystick(Joybutton_undo);
    EXPECT_THAT(user.painted_points(), ElementsAre(Point{10, 10}, Point{11, 11}, Point{12, 12}));

    user.click_at(user.position_of(Menu_button_id::Save));
    ASSERT_EQ(user.window_title(), "Save picture");
    user.click_at(user.position_of_control(name_field));
    for (const char* key : {"Clr", "S", "K", "Y", "2", "OK"}) user.click_at(user.position_of_text(key));
    ASSERT_EQ(Windows_open(), 0);

    Load_save_context saved{.kind = Context_kind::Resource, .file_name = user.directory() / "sky2.gif"};
    ASSERT_EQ(Load_image(saved), File_error::None);
    EXPECT_TRUE(saved.loaded_layers.at(0) == Image_buffer(Current_layer()));

    EXPECT_TRUE(user.press_joystick(Joybutton_quit).has_quit());
}

TEST(Handheld, The_menu_program_takes_over_once_all_is_put_away)
{
    const Scratch_directory card;
    const Scratch_directory menu;
    // It notes what it sees: the card, its arguments, and the signals that it was started ignoring.
    std::string stand_in = "#!/bin/sh\nls " + card.path() + " > \"seen with $# arguments\"\n";
    // Ignored signals are handed on when a program is replaced by another, so the shell finds them
    // in its own status, under `$$`.
    stand_in += "sed -n 's/^SigIgn:\t//p' /proc/$$/status > ignored\nexit 42\n";
    Write_text(menu / "gp2xmenu", stand_in);
    std::filesystem::permissions(menu / "gp2xmenu", std::filesystem::perms::owner_all);

    const auto start_and_quit = [&] {
        Test_user user({.settings = {{"Auto_save", "yes"}}, .directory = &card});
        Machine->menu_directory = menu.path();
        user.press_joystick(Joybutton_quit);
    };
    EXPECT_EXIT(start_and_quit(), testing::ExitedWithCode(42), "");
    // The file's name carries the number of arguments, so reading it also checks that there were
    // none.
    EXPECT_EQ(Read_text(menu / "seen with 0 arguments"), "qorl.cfg\nqorl.ini\nquoril\nshare\n");
    // Signal n has bit n - 1 in the hexadecimal mask. The shift brings the bit of `SIGXFSZ` to the
    // lowest place, where 0 means not ignored.
    EXPECT_EQ(std::stoull(Read_text(menu / "ignored"), nullptr, 16) >> (SIGXFSZ - 1) & 1, 0U);
}

}  // namespace
