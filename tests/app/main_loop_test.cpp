/*
 * Plays a user at the whole program and checks how the main loop answers: status texts, idle
 * passes, shared keys, and requests that arrive in the middle of a gesture. Each test makes its
 * own `Test_user`, sends it moves, clicks and keys, and then compares global state, pixels or the
 * count of display updates. The tests of special shortcuts go through `Use`, which lends a spare
 * key to a shortcut for a single press, so they do not depend on the configured keys.
 */
#include "core/input/shortcuts.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/paintbrush_choice.h"
#include "draw/picture_operations.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/operation_state.h"
#include "screen/view.h"
#include "support/test_user.h"

using testing::StartsWith;

namespace {

// No other shortcut may have this key, or `Use` would set off both, as all shortcuts of a key act.
constexpr Key_code Spare_key = Ctrl_modifier | Alt_modifier | 'j';

/// Presses a shortcut, whether it comes with a key or not.
void Use(Test_user& user, Shortcut_id id)
{
    Locate_shortcut_slot(id) = {Spare_key, No_key};
    user.press(Spare_key);
    // The slot is emptied so that the next shortcut to borrow the key acts alone. Keys that the
    // shortcut had before are gone for the rest of the test.
    Locate_shortcut_slot(id) = {};
}

void Take_brush(Test_user& user, Size size)
{
    user.run([&] {
        const Cursor_lifted lifted;
        ASSERT_TRUE(Realloc_brush(Image_buffer(size, 5)));
        // Selects the shape as well, so that the new image is the brush in use.
        Select_paintbrush_shape(Paintbrush_kind::Color_brush);
    });
}

}  // namespace

TEST(Main_loop, The_status_bar_follows_the_pointer)
{
    Test_user user;
    EXPECT_EQ(user.move_to(user.position_of(Menu_button_id::Undo)).status_text(), "Undo / Redo");
    EXPECT_EQ(user.move_to({103, Menu_Y + 5}).status_text(), "");
    EXPECT_THAT(user.move_to({257, Menu_Y + 3}).status_text(), StartsWith("Color #0 "));
    // The second colour lies 8 pixels below the first. The scroll after this moves the strip by
    // four colours under a resting pointer, so the text has to go from #1 to #5 without a move.
    EXPECT_THAT(user.move_to({257, Menu_Y + 11}).status_text(), StartsWith("Color #1 "));
    EXPECT_THAT(user.run([] { Scroll_menu_palette(Palette_scroll::Forward); }).status_text(), StartsWith("Color #5 "));
    EXPECT_EQ(user.move_to(user.position_of(Menu_button_id::Quit)).status_text(), "Quit");
    EXPECT_EQ(user.move_to({50, 60}).status_text(), "X:  50   Y:  60");
    EXPECT_THAT(user.click(Menu_button_id::Colorpicker).move_to({7, 8}).status_text(),
                StartsWith("X:   7   Y:   8   ("));
    EXPECT_TRUE(user.display_is_up_to_date());
}

TEST(Main_loop, A_tool_chosen_by_its_key_leaves_no_text_of_the_previous_one)
{
    Test_user user;
    // The pointer rests at {50, 60} from here on, so the coordinates have to come back without a
    // move that would print them.
    EXPECT_EQ(user.move_to({50, 60}).press(Shortcut_id::Distort_brush).status_text(), "POSITION BRUSH TO START");
    EXPECT_EQ(user.press('l').status_text(), "X:  50   Y:  60");
    user.press(Button_shortcut(Menu_button_id::Fill, Right_button));
    EXPECT_EQ(user.press(Shortcut_id::Stretch_brush).status_text(), "X:  50   Y:  60");
}

TEST(Main_loop, An_idle_pass_draws_and_sends_nothing)
{
    Test_user user;
    const auto expect_idle = [&](const char* where) {
        // The first 100 ms let pending work reach the display. Only then is the count taken, and a
        // further second must not raise it.
        const int updates = user.wait(100).display_update_count();
        EXPECT_EQ(user.wait(1000).display_update_count(), updates) << where;
        EXPECT_TRUE(user.display_is_up_to_date()) << where;
    };

    for (const Point place : {Point{50, 60}, Point{103, Menu_Y + 5}, user.position_of(Menu_button_id::Undo),
                              user.position_of(Menu_button_id::Choose_color)}) {
        user.move_to(place);
        expect_idle(testing::PrintToString(place).c_str());
    }
    user.click(Menu_button_id::Colorpicker).move_to({50, 60});
    expect_idle("under the colour picker");
    user.click(Menu_button_id::Resolution);
    expect_idle("in a dialog");
}

TEST(Main_loop, Every_shortcut_of_a_key_acts_and_the_button_comes_last)
{
    Test_user user;
    // Gives three shortcuts the same key, in the second place of their slots.
    for (const Shortcut_id id : {Shortcut_id::Next_back_color, Shortcut_id::Stencil_mode,
                                 Button_shortcut(Menu_button_id::Colorpicker, Right_button)})
        Locate_shortcut_slot(id) = {No_key, Spare_key};
    const Image_buffer before = user.screen();
    const Point effects_button = user.position_of(Menu_button_id::Effects) - Point{7, 7};

    user.press(Spare_key);
    EXPECT_EQ(Fore_color, 1);
    EXPECT_TRUE(Stencil_mode);
    // The Effects button looks different while the stencil mode is on. The second press of the key
    // switches the mode off, and the pixel is again as it was before.
    EXPECT_NE(user.screen_pixel(effects_button), before.at(effects_button.x, effects_button.y));
    EXPECT_EQ(user.press(Spare_key).screen_pixel(effects_button), before.at(effects_button.x, effects_button.y));
}

TEST(Main_loop, During_a_gesture_only_some_tools_take_the_colour_steps_and_nothing_else_acts)
{
    Test_user user;
    // Presses the shortcuts while the mouse button is held, and lets go only after the last of
    // them.
    const auto try_shortcuts = [&] {
        user.move_to({10, 10}).hold().move_to({20, 10});
        user.press(Shortcut_id::Next_back_color).press(Shortcut_id::Stencil_mode);
        user.press(Button_shortcut(Menu_button_id::Airbrush)).release();
    };

    try_shortcuts();
    EXPECT_EQ(Back_color, 1);
    EXPECT_EQ(Current_operation, Operation_id::Continuous_freehand);

    user.click(Menu_button_id::Lines);
    try_shortcuts();
    // Still 1 from the first round: the line tool did not take the step, while freehand drawing
    // did.
    EXPECT_EQ(Back_color, 1);
    EXPECT_EQ(Current_operation, Operation_id::Line);
    EXPECT_FALSE(Stencil_mode);
}

TEST(Main_loop, A_quit_request_waits_for_the_end_of_the_gesture)
{
    Test_user user;
    user.click(Menu_button_id::Lines).move_to({10, 10}).hold().move_to({12, 10}).request_quit();
    // An empty title means that no window has opened yet.
    EXPECT_EQ(user.window_title(), "");

    user.release();
    EXPECT_NE(user.window_title(), "");
    // The line from 10 to 12 was finished with its 3 points before the request was answered.
    EXPECT_EQ(user.painted_points().size(), 3);
}

TEST(Main_loop, A_resized_window_is_laid_out_and_drawn_afresh)
{
    Test_user user;
    user.resize_display({400, 300});
    EXPECT_EQ(Screen_bounds().size(), (Size{400, 300}));
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());

    // Asking for the size that is already there must not leave the program drawing over and over:
    // the count stays the same through the wait.
    const int updates = user.resize_display({400, 300}).display_update_count();
    EXPECT_EQ(user.wait(100).display_update_count(), updates);
}

TEST(Main_loop, A_resize_waits_for_the_end_of_the_gesture)
{
    // In the smaller window, the held button would be on the menu and press whatever is there.
    Test_user user;
    user.resize_display({400, 400}).click(Menu_button_id::Lines);
    // Row 203 is on the picture while the window is 400 high, but on the menu when it is 240 high.
    // All 3 points and an unchanged round paintbrush show that the line was completed and no menu
    // button was pressed.
    user.move_to({20, 203}).hold().move_to({22, 203}).resize_display({320, 240}).release();
    EXPECT_EQ(Screen_bounds().size(), (Size{320, 240}));
    EXPECT_EQ(user.painted_points().size(), 3);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Round);
}

TEST(Special_shortcuts, Scroll_either_view_at_three_paces)
{
    Test_user user;
    // The picture is made large enough that none of the steps below runs into its border.
    user.run([] { ASSERT_TRUE(Resize_picture_keep_content({1000, 1000})); });
    using enum Shortcut_id;
    // Each offset goes on from the one before: 60 down and 80 right at the fast pace, 30 up and 40
    // left at the plain one, then a single pixel up and right.
    const std::pair<Shortcut_id, Point> steps[]{{Scroll_down_fast, {0, 60}}, {Scroll_right_fast, {80, 60}},
                                                {Scroll_up, {80, 30}},       {Scroll_left, {40, 30}},
                                                {Scroll_up_slow, {40, 29}},  {Scroll_right_slow, {41, 29}}};
    for (const auto& [id, offset] : steps) {
        Use(user, id);
        EXPECT_EQ(Main_offset(), offset);
    }

    user.move_to({150, 100});
    Use(user, Zoom_8);
    EXPECT_EQ(Main_magnifier_factor, 8);
    const Point start = Magnifier_offset();
    Use(user, Scroll_right_fast);
    Use(user, Scroll_down);
    // The magnified view moves by half its width at the fast pace and by a quarter of its height
    // at the plain one. Only the difference is compared, so the place where the zoom began does
    // not matter.
    EXPECT_EQ(Magnifier_offset() - start, (Point{Main_magnifier_width / 2, Main_magnifier_height / 4}));
    Use(user, Zoom_1);
    EXPECT_FALSE(Main_magnifier_mode);
}

TEST(Special_shortcuts, Move_the_brush_handle_and_leave_no_preview_behind)
{
    Test_user user;
    Take_brush(user.move_to({50, 50}), {7, 4});
    using enum Shortcut_id;
    // In a brush of 7 by 4, the last column is 6 and the last row 3. The centre is rounded down: 7
    // / 2 = 3 and 4 / 2 = 2.
    const std::pair<Shortcut_id, Point> handles[]{{Handle_top_left, {0, 0}},
                                                  {Handle_top_right, {6, 0}},
                                                  {Handle_bottom_left, {0, 3}},
                                                  {Handle_bottom_right, {6, 3}},
                                                  {Handle_center, {3, 2}}};
    for (const auto& [id, handle] : handles) {
        Use(user, id);
        EXPECT_EQ((Point{Brush_offset_X, Brush_offset_Y}), handle);
        // A preview left at the old handle would differ from a fresh redraw.
        EXPECT_TRUE(user.screen_equals_redraw());
    }
}

TEST(Special_shortcuts, Scale_only_a_brush_in_use_and_never_to_nothing)
{
    Test_user user;
    using enum Shortcut_id;
    // No brush has been taken yet, so doubling must leave the size at 1 by 1.
    Use(user, Double_brush);
    EXPECT_EQ(Brush.size(), (Size{1, 1}));

    Take_brush(user, {3, 1});
    // The sizes build on each other. Halving 6 by 1 gives 3 by 1, because a side of 1 stays 1
    // instead of becoming 0.
    const std::pair<Shortcut_id, Size> steps[]{
        {Double_brush_width, {6, 1}}, {Halve_brush, {3, 1}}, {Double_brush_height, {3, 2}}, {Double_brush, {6, 4}}};
    for (const auto& [id, size] : steps) {
        Use(user, id);
        EXPECT_EQ(Brush.size(), size);
    }
}

TEST(Special_shortcuts, Continuous_freehand_comes_back_from_any_tool_and_mode)
{
    Test_user user;
    // Changes the drawing mode first and the tool second, so that the one shortcut has both to
    // bring back.
    user.click(Menu_button_id::Draw, Right_button).click(Menu_button_id::Lines);
    Use(user, Shortcut_id::Continuous_freehand);
    EXPECT_EQ(Current_operation, Operation_id::Continuous_freehand);
    EXPECT_TRUE(Buttons_Pool[Menu_button_id::Draw].pressed);
}
