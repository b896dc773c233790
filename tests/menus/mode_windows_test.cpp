/*
 * Drives the option windows of the drawing modes as a user would and compares the global settings
 * they leave behind. Each test makes a Test_user, which sends keys and clicks to the editor and
 * can be asked afterwards for screen pixels and window text. The settings are globals such as
 * Stencil, Snap_width or Smooth_matrix, so the tests read them directly once a window has closed,
 * mostly first after a cancel and then after a confirmation.
 */
#include "core/input/keys.h"
#include "core/settings/effect_settings.h"
#include "draw/airbrush.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "draw/pixels.h"
#include "menus/airbrush_window.h"
#include "menus/effects/color_tag_window.h"
#include "menus/effects/grid_window.h"
#include "menus/effects/smooth_window.h"
#include "menus/effects/tiling_window.h"
#include "menus/effects/transparency_window.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/view.h"
#include "screen/window/window.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Returns the tagged colours in ascending order, which lets the tests compare them with
// ElementsAre.
std::vector<int> Tagged(const Color_tags& tags)
{
    std::vector<int> colors;
    for (int color = 0; color < Color_count; ++color) {
        if (tags[color]) colors.push_back(color);
    }
    return colors;
}

TEST(Color_tag_window, Colours_are_tagged_on_the_grid_outside_the_window_and_under_it)
{
    Test_user user;
    // With everything tagged at first, the four colours found at the end prove that 'c' cleared
    // the rest.
    Stencil.fill(true);
    user.run(Open_stencil_menu);
    // The window is opened once just to learn where its cell for 200 lies, so that colour 91 can
    // be painted in the picture beneath that spot.
    const Point hidden = user.position_of_color(200);
    user.press(Platform_cancel_key);
    user.run([&] {
        Plot_pixel_in_layer_and_screen(30, 30, 90, true);
        Plot_pixel_in_layer_and_screen(hidden.x, hidden.y, 91, true);
    });

    user.run(Open_stencil_menu).press('c');
    user.drag_colors({1, 2, 18}).click_color(2, Right_button);
    // After ',' the drag starts over the cell of 200 yet tags 91, the picture's colour below it;
    // 200 and 201 stay untagged.
    user.click({30, 30}).press(',').drag(hidden, user.position_of_color(201));
    EXPECT_EQ(user.screen_pixel(user.position_of_color(18) - Point{1, 0}), MC_Black);
    EXPECT_EQ(user.screen_pixel(user.position_of_color(2) - Point{1, 0}), MC_Light);

    user.press(Shortcut_id::Stencil_menu);
    EXPECT_THAT(Tagged(Stencil), ElementsAre(1, 18, 90, 91));
    EXPECT_TRUE(Stencil_mode);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Color_tag_window, Cancel_changes_nothing_where_it_is_offered)
{
    Test_user user;
    user.run(Open_mask_menu).press('i').press(Platform_cancel_key);
    EXPECT_THAT(Tagged(Mask_table), IsEmpty());
    EXPECT_FALSE(Mask_mode);

    // Aggregate initialisation sets just element 0, so 'i' turns one tag into 255. The cancel key
    // must neither close this window nor undo that; Return ends it.
    Color_tags tags{true};
    user.run([&] { Run_color_tag_menu({.title = "Choose", .cancellable = false}, tags); });
    user.press('i').press(Platform_cancel_key).press(SDLK_RETURN);
    EXPECT_THAT(Tagged(tags), SizeIs(255));
}

TEST(Grid_window, Keeps_the_origin_inside_the_cell)
{
    enum { Width = 3, Height, Offset_X, Offset_Y, Snap, Show };
    Test_user user;
    Main_magnifier_mode = true;
    Compute_magnifier_size();
    Compute_view_limits();

    user.run(Open_grid_menu).fill_in(Width, "3").click_control(Show).click_label("Cancel");
    EXPECT_EQ(Snap_width, 8);
    EXPECT_FALSE(Snap_mode || Show_grid);

    // An origin must be less than its cell: 12 in a width of 8 becomes 7. Height is typed before
    // Offset_Y, so 99 becomes 80 and the origin after it 79.
    user.run(Open_grid_menu).fill_in(Offset_X, "12").fill_in(Height, "99").fill_in(Offset_Y, "99");
    EXPECT_EQ(user.text_in_window({97, 26}, 2), " 7");
    // Width 0 becomes 1, which must also pull the X origin from 7 to 0.
    user.fill_in(Width, "0").click_control(Show).click_label("OK");
    EXPECT_THAT((std::array{Snap_width, Snap_height, Snap_offset_X, Snap_offset_Y}), ElementsAre(1, 80, 0, 79));
    EXPECT_TRUE(Snap_mode && Show_grid);
    EXPECT_TRUE(user.screen_equals_redraw());

    user.run(Open_grid_menu).click_control(Snap).press(SDLK_RETURN).run(Open_grid_menu).press(SDLK_RETURN);
    EXPECT_FALSE(Snap_mode);
}

TEST(Smooth_window, Takes_a_preset_and_typed_weights)
{
    enum { Third_preset = 5, Top_right_weight = 9 };
    Test_user user;
    Toggle_tiling_mode();
    const Smooth_weights before = Smooth_matrix;
    user.run(Open_smooth_menu).click_control(Third_preset).press(Platform_cancel_key);
    EXPECT_EQ(Smooth_matrix, before);
    EXPECT_FALSE(Smooth_mode);

    // The preset goes first, as it would overwrite the typed weight. The top right weight is
    // stored at [2][0]: the first index is the column.
    user.run(Open_smooth_menu).click_control(Third_preset).fill_in(Top_right_weight, "42").press(SDLK_RETURN);
    EXPECT_EQ(Smooth_matrix, (Smooth_weights{{{0, 1, 0}, {1, 2, 1}, {42, 1, 0}}}));
    EXPECT_FALSE(Tiling_mode);

    user.run(Open_smooth_menu).press(Shortcut_id::Smooth_menu);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_EQ(Effect_function, Effect_smooth);
}

TEST(Transparency_window, Switches_the_effect_on_with_the_chosen_method)
{
    Test_user user;
    user.run(Open_transparency_menu).fill_in(1, "7").press('a').press(Platform_cancel_key);
    EXPECT_EQ(Colorize_opacity, 50);
    EXPECT_EQ(Effect_function, No_effect);

    user.run(Open_transparency_menu).fill_in(1, "150").press(SDLK_RETURN);
    EXPECT_EQ(Colorize_opacity, 100);
    EXPECT_EQ(Factors_table[255], 0);
    EXPECT_EQ(Effect_function, Effect_interpolated_colorize);

    user.run(Open_transparency_menu).press('d');
    // The marker character has moved from the first method's line to the second's, and the
    // window's own shortcut then confirms like Return.
    EXPECT_EQ(user.text_in_window({4, 37}, 1) + user.text_in_window({4, 57}, 1), " \x10");
    user.press(Shortcut_id::Colorize_menu);
    EXPECT_EQ(Effect_function, Effect_additive_colorize);
}

TEST(Tiling_window, Keeps_the_origin_inside_the_brush)
{
    Test_user user;
    ASSERT_TRUE(Realloc_brush(Image_buffer({8, 30})));
    user.run(Open_tiling_menu).fill_in(3, "5").press(Platform_cancel_key);
    EXPECT_EQ(Tiling_offset_X, 0);
    EXPECT_FALSE(Tiling_mode);

    // The brush is 8 by 30, so an X origin of 20 stops at 7 while a Y origin of 20 fits.
    user.run(Open_tiling_menu).fill_in(3, "20").fill_in(4, "20").press(SDLK_RETURN);
    user.run(Open_tiling_menu).press(SDLK_RETURN);
    EXPECT_THAT((std::array{Tiling_offset_X, Tiling_offset_Y}), ElementsAre(7, 20));
    EXPECT_TRUE(Tiling_mode);
}

TEST(Spray_window, Its_buttons_change_every_flow_within_the_range)
{
    // Zero flows stay at zero and the others within 1 to 49, except with 'c', which clears them.
    // Doubling takes 25 to 50, held to 49; halving takes 25 to 12 and leaves 1 at 1.
    const struct {
        Key_code key;
        std::vector<int> flows;
    } cases[] = {
        {SDLK_KP_PLUS, {0, 2, 8, 25, 26, 49}},
        {SDLK_KP_MINUS, {0, 1, 6, 23, 24, 48}},
        {SDLK_KP_MULTIPLY, {0, 2, 14, 48, 49, 49}},
        {SDLK_KP_ENTER, {0, 1, 3, 12, 12, 24}},
        {'c', {0, 0, 0, 0, 0, 0}},
    };
    Test_user user;
    for (const auto& expected : cases) {
        Airbrush_multi_flow = {0, 1, 7, 24, 25, 49};
        user.run(Button_Airbrush_menu).press(expected.key).press(SDLK_RETURN);
        EXPECT_EQ(std::vector<int>(Airbrush_multi_flow.begin(), Airbrush_multi_flow.begin() + 6), expected.flows);
    }
}

TEST(Spray_window, Only_the_initial_flow_survives_cancel)
{
    enum { Size_field = 11, Delay_field, Mono_flow_field, Initial_flow_field };
    constexpr Point arrow_down{183, 130};
    Test_user user;
    // 60 is held to 49 and outlives the cancel: it shows below when colour 5, clicked once, gets a
    // flow of 49.
    user.click(Menu_button_id::Airbrush, Right_button).fill_in(Initial_flow_field, "60").fill_in(Size_field, "9");
    user.press(SDLK_TAB).click_color(9).press(Platform_cancel_key);
    EXPECT_THAT((std::array<int, 3>{Airbrush_mode, Airbrush_size, Airbrush_multi_flow[9]}), ElementsAre(1, 31, 0));
    EXPECT_EQ(Current_operation, Operation_id::Airbrush);

    user.click(Menu_button_id::Airbrush, Right_button).press(SDLK_TAB);
    user.fill_in(Size_field, "300").fill_in(Delay_field, "").fill_in(Mono_flow_field, "0");
    // A click gives an unused colour the initial flow, and a right click takes 6 out again. Colour
    // 7 gets 49, the arrow lowers it to 48, and the second click must select it without resetting
    // that.
    user.click_color(5).click_color(6).click_color(6, Right_button);
    user.click_color(7).click_in_window(arrow_down).click_color(7);
    EXPECT_EQ(user.text_in_window({196, 130}, 2), "48");
    EXPECT_EQ(user.screen_pixel(user.position_of_color(7) - Point{1, 0}), MC_White);

    user.press(Button_shortcut(Menu_button_id::Airbrush, Right_button));
    EXPECT_THAT((std::array<int, 4>{Airbrush_mode, Airbrush_size, Airbrush_delay, Airbrush_mono_flow}),
                ElementsAre(0, 256, 0, 1));
    EXPECT_THAT(std::vector<int>(&Airbrush_multi_flow[5], &Airbrush_multi_flow[8]), ElementsAre(49, 0, 48));
    EXPECT_TRUE(user.screen_equals_redraw());
}

}  // namespace
