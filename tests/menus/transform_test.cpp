/*
 * Tests resizing, mirroring and turning of the picture. Resize_request is checked alone first, as
 * it turns typed numbers, a unit and the lock into a size. The window tests then go through
 * Test_user and look at the layers, the history in Main_backups, the magnifier and the button
 * states. A transformation must reach all layers, make one undo step and leave nothing behind when
 * it is cancelled or fails.
 */
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "menus/picture_transform.h"
#include "screen/menu/buttons.h"
#include "screen/view.h"
#include "screen/window/window.h"
#include "support/images.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using enum Size_unit;

// Control numbers of the window, counted from Cancel = 1 in the order of its controls, so Resize
// is 7 and New_y is 12. Inserting a name shifts those after it.
enum Control { Cancel = 1, Mirror_x, Mirror_y, Minus_90, Plus_90, Half_turn, Resize, Lock, Unit, New_x, Old_x, New_y };

constexpr Shortcut_id Transform_shortcut = Button_shortcut(Menu_button_id::Adjust, Right_button);

TEST(Resize_request, What_is_typed_gives_a_size_of_1_to_9999)
{
    // Results are cut off, not rounded: 33 lines of 200 with the lock give 52.8, stored as 52. A
    // size below 1 becomes 1. At 4000 percent the width of 12800 is capped at 9999, but the height
    // is 8000, so it follows the typed factor and not the capped width.
    const struct {
        Size_unit unit;
        Axis axis;
        Size_ratio typed;
        bool locked;
        Size expected;
    } cases[]{
        {Pixels, Axis::X, {640, 320}, true, {640, 400}},     {Pixels, Axis::X, {1, 320}, true, {1, 1}},
        {Pixels, Axis::Y, {33, 200}, true, {52, 33}},        {Pixels, Axis::Y, {33, 200}, false, {320, 33}},
        {Percent, Axis::Y, {50, 100}, true, {160, 100}},     {Percent, Axis::X, {50, 100}, false, {160, 200}},
        {Percent, Axis::X, {4000, 100}, true, {9999, 8000}}, {Ratio, Axis::X, {2, 3}, true, {213, 133}},
        {Ratio, Axis::Y, {1, 9999}, false, {320, 1}},
    };
    for (const auto& test : cases) {
        Resize_request request({320, 200}, test.unit);
        request.enter(test.axis, test.typed, test.locked);
        EXPECT_EQ(request.size(), test.expected);
    }
}

TEST(Resize_request, Another_unit_shows_the_same_size_as_nearly_as_it_can)
{
    // The shown value may be coarser than the size: 100 of 320 pixels shows as 31 percent and the
    // width remains 100. Going from 2/3 to percent, however, gives 66 and so 320 * 66 / 100 = 211.
    // Ratios are reduced, 75/100 to 3/4, and the shown number stops at 9999.
    const struct {
        int width;
        Size_unit from;
        Size_ratio typed;
        Size_unit to;
        Size_ratio shown;
        int new_width;
    } cases[]{
        {320, Pixels, {640, 320}, Ratio, {2, 1}, 640},      {320, Pixels, {100, 320}, Percent, {31, 100}, 100},
        {320, Percent, {33, 100}, Ratio, {33, 100}, 105},   {320, Percent, {75, 100}, Ratio, {3, 4}, 240},
        {320, Ratio, {2, 3}, Percent, {66, 100}, 211},      {320, Ratio, {2, 3}, Pixels, {213, 320}, 213},
        {2, Pixels, {9000, 2}, Percent, {9999, 100}, 9000},
    };
    for (const auto& test : cases) {
        Resize_request request({test.width, 200}, test.from);
        request.enter(Axis::X, test.typed, false);
        request.change_unit(test.to);
        EXPECT_EQ(request.shown(Axis::X), test.shown) << test.new_width;
        EXPECT_EQ(request.size().width, test.new_width);
    }
}

// Both layers must have the size of bottom, as that alone sets the picture's dimensions. The
// layers are filled directly, so the visible image has to be rebuilt afterwards. A 0 in the top
// layer lets the bottom one show through.
void Make_picture_of_two_layers(const Rows& bottom, const Rows& top)
{
    ASSERT_TRUE(Backup_with_new_dimensions(Image_of_digits(bottom).size()));
    ASSERT_TRUE(Add_layer(Main_backups, 1));
    Copy_block_between_buffers(Image_of_digits(bottom).view(), Main_page().layer(0));
    Copy_block_between_buffers(Image_of_digits(top).view(), Main_page().layer(1));
    Rebuild_main_visible_image();
}

TEST(Transform_window, Every_layer_is_transformed_in_one_undo_step)
{
    const Rows bottom{"123", "456"};
    const struct {
        Control button;
        Rows bottom;
        Rows composed;
    } cases[]{
        {Mirror_x, {"321", "654"}, {"329", "654"}},
        {Mirror_y, {"456", "123"}, {"456", "923"}},
        {Minus_90, {"41", "52", "63"}, {"49", "52", "63"}},
        {Plus_90, {"36", "25", "14"}, {"36", "25", "94"}},
        {Half_turn, {"654", "321"}, {"654", "329"}},
        {Resize, {"112233", "112233", "445566", "445566"}, {"992233", "992233", "445566", "445566"}},
    };

    Test_user user;
    user.run([&] { Make_picture_of_two_layers(bottom, {"900", "000"}); });
    for (const auto& test : cases) {
        Main_image_is_modified = false;
        // The width of 6 matters to Resize alone, where the lock doubles the height too; the other
        // buttons ignore it.
        user.click(Menu_button_id::Adjust, Right_button).fill_in(New_x, "6").click_control(test.button);
        EXPECT_EQ(Rows_of(Main_page().layer(0)), test.bottom);
        EXPECT_EQ(Rows_of(user.picture().view()), test.composed);
        EXPECT_TRUE(Main_image_is_modified);
        EXPECT_TRUE(user.screen_equals_redraw());

        // One undo must bring back both layers. It also restores the starting picture for the next
        // case.
        user.click(Menu_button_id::Undo);
        EXPECT_EQ(Rows_of(user.picture().view()), (Rows{"923", "456"}));
    }
}

TEST(Transform_window, The_old_part_is_only_edited_as_a_ratio_and_unit_and_lock_are_remembered)
{
    Test_user user;
    const Size before = Main_image_size();
    user.click(Menu_button_id::Adjust, Right_button).click_control(Old_x);
    EXPECT_EQ(Windows_open(), 1) << "no keypad";
    // Cancel drops the transformation but keeps the unit and the lock. The second opening relies
    // on it: Old_x can now be edited, and the new width leaves the height alone.
    user.choose(Unit, "Ratio").press('l').click_control(Cancel);

    user.click(Menu_button_id::Adjust, Right_button).fill_in(Old_x, "4").fill_in(New_y, "0");
    // The 0 is taken as 1, so the height keeps its ratio of 1 to 1 while the width becomes a
    // quarter.
    EXPECT_EQ(user.text_in_window({47, 60}, 4), "   1");
    user.press('r');
    EXPECT_EQ(Main_image_size(), (Size{before.width / 4, before.height}));
}

TEST(Transform_window, Cancelling_or_a_lack_of_memory_leaves_the_picture_and_the_tool)
{
    Test_user user;
    const Size before = Main_image_size();
    user.press(Transform_shortcut).fill_in(New_x, "64").press(Transform_shortcut);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Adjust].pressed);

    user.click(Menu_button_id::Adjust).press(Transform_shortcut).fill_in(New_x, "9999");
    // The limit of 4 MiB is set after the window is open, so that the transformation is what runs
    // into it and not the opening.
    Machine->largest_allocation = 1 << 22;
    user.press('r').wait(600);
    EXPECT_TRUE(user.sees("Not enough memory"));
    user.click_control(1);

    EXPECT_EQ(Main_image_size(), before);
    // A failed resize must not leave a half-made page in the history.
    EXPECT_EQ(Main_backups.page_count(), 1);
    EXPECT_FALSE(Main_image_is_modified);
    EXPECT_TRUE(Buttons_Pool[Menu_button_id::Adjust].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Transform_window, A_new_size_closes_the_magnifier_and_raises_its_button)
{
    Test_user user({.settings = {{"Fast_zoom", "yes"}}});
    user.move_to({50, 50}).press(Button_shortcut(Menu_button_id::Magnifier));
    ASSERT_TRUE(Main_magnifier_mode);
    // Mirroring keeps the size, so the magnifier may stay. The quarter turn exchanges width and
    // height and has to close it.
    user.press(Transform_shortcut).press('x');
    EXPECT_TRUE(Main_magnifier_mode);
    user.press(Transform_shortcut).click_control(Plus_90);
    EXPECT_FALSE(Main_magnifier_mode);
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Magnifier].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

}  // namespace
