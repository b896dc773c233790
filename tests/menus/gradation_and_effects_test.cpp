/*
 * Drives the gradation, sieve and drawing modes windows with simulated mouse and keyboard input,
 * then checks the global state behind them: the gradient table, the sieve pattern, the mode flags
 * and the menu buttons. Each test makes its own Test_user before it changes that state, and what
 * it sets before a window opens is the starting point that the window must edit or bring back.
 * Some tests also compare the screen with a full redraw, so stale pixels left by a closed window
 * fail even when the data is right.
 */
#include "core/input/shortcuts.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "draw/brush.h"
#include "draw/gradients.h"
#include "draw/pixels.h"
#include "menus/effects/sieve_pattern.h"
#include "screen/color_cycling.h"
#include "screen/display/screen.h"
#include "screen/menu/buttons.h"
#include "screen/skin.h"
#include "screen/window/window.h"
#include "support/images.h"
#include "support/test_user.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace {

// Gives the live table by reference, so assigning to it changes what the window will edit. To
// remember the values of a moment, copy them into a Gradient_table.
Gradient_table& Ranges()
{
    return *Main_page().gradients;
}

Test_user& Open_gradation(Test_user& user)
{
    return user.click(Menu_button_id::Gradient_rectangle, Right_button);
}

TEST(Gradation_window, Edits_the_chosen_range_and_shows_it)
{
    Test_user user;
    // Starts from an empty table, because the expected value below spells out only four ranges and
    // leaves the others at their defaults.
    Ranges() = {};
    user.run([] { Plot_pixel_in_layer_and_screen(30, 30, 90, true); });
    // The wheel is turned up at range 0 and the edit still lands in range 0, so the choice does
    // not wrap round to the last one. The drag starts on 40 and ends on 10; the range is stored in
    // ascending order as 10 to 40, and the 50 passed on the way leaves no trace.
    Open_gradation(user).press(Wheel_up_key).drag_colors({40, 50, 10});
    EXPECT_EQ(user.screen_pixel(user.position_in_window({8, 130})), 10);
    EXPECT_EQ(user.screen_pixel(user.position_in_window({115, 130})), 40);

    // Tab and Shift+Tab are different commands here, not a step and its undoing: range 1 ends up
    // with both its flag and its technique changed.
    user.press(Wheel_down_key).click_color(7).press(SDLK_TAB).press(Shift_modifier | SDLK_TAB);
    user.drag(user.position_in_window({36, 50}), user.position_in_window({36, 140}));
    // Clicking the picture takes the colour under the pointer, the 90 plotted at the start, for
    // both ends of range 2.
    user.press(Wheel_down_key).click({30, 30});
    user.press(Wheel_down_key).press(',').drag({30, 30}, {31, 31});
    // Three steps of the technique come full circle, so range 3 is expected with its default one.
    for (int press = 0; press < 3; ++press) user.press(Shift_modifier | SDLK_TAB);
    // The window counts the ranges from 1, so index 3 is shown as 4.
    EXPECT_EQ(user.text_in_window({215, 100}, 2), " 4");
    // The shortcut that opens the window also closes it, and the edits are kept as with a
    // confirmation.
    user.press(Button_shortcut(Menu_button_id::Gradient_rectangle, Right_button));

    const Gradient_table expected{{{10, 40}, {7, 7, true, 255, Gradient_technique::Dithered}, {90, 90}, {90, 90}}};
    EXPECT_TRUE(Ranges() == expected);
    EXPECT_EQ(Current_gradient, 3);
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Gradient_rectangle].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Gradation_window, Cancel_keeps_only_the_cycling_switch_and_leaves_the_tool_pressed)
{
    Test_user user;
    const Gradient_table before = Ranges();
    // Range 14 is the last but one, so the first turn of the wheel below reaches 15 and the second
    // must stay there.
    Current_gradient = 14;
    user.click(Menu_button_id::Gradient_rectangle);
    Open_gradation(user).click_color(3).press(Wheel_down_key).press(Wheel_down_key).press(SDLK_TAB);
    EXPECT_EQ(Current_gradient, 15);
    // The switch is changed inside the window and must survive Cancel, unlike the table and the
    // chosen range.
    user.press(Shortcut_id::Toggle_color_cycling).press(Platform_cancel_key);

    EXPECT_TRUE(Ranges() == before);
    EXPECT_EQ(Current_gradient, 14);
    EXPECT_FALSE(Cycling_mode);
    EXPECT_TRUE(Buttons_Pool[Menu_button_id::Gradient_rectangle].pressed);
}

TEST(Gradation_window, Like_the_transform_window_it_leaves_its_tool_pressed_under_a_brush_transform)
{
    Test_user user;
    for (const Menu_button_id tool : {Menu_button_id::Gradient_rectangle, Menu_button_id::Adjust}) {
        // Stretching starts while the tool is pressed, and the tool's window is then opened and
        // cancelled on top of that. Closing it must not release the button.
        user.click(tool).press(Shortcut_id::Stretch_brush).click(tool, Right_button).cancel_window();
        EXPECT_TRUE(Buttons_Pool[tool].pressed);
    }
}

TEST(Gradation_window, Colours_cycle_only_while_the_speed_scroller_is_held)
{
    Test_user user;
    Cycling_mode = false;
    Ranges() = {{{16, 255}}};
    Main_palette[16] = {1, 2, 3};
    // Compares the palette that the display uses with the one that the program holds. Cycling
    // changes only the former, so a difference at colour 16 means that the colours are moving.
    const auto shows_true_palette = [] {
        const SDL_Color shown = Screen_SDL->format->palette->colors[16];
        return Rgb{shown.r, shown.g, shown.b} == Main_palette[16];
    };

    Open_gradation(user).move_to(user.position_in_window({200, 116})).hold().wait(300);
    EXPECT_FALSE(shows_true_palette());
    user.release().wait(300);
    EXPECT_TRUE(shows_true_palette());

    user.press(SDLK_RETURN);
    // The press at height 116 on the scroller set this speed. Holding it ran the cycling for a
    // while without turning Cycling_mode on.
    EXPECT_EQ(Ranges()[0].speed, 89);
    EXPECT_FALSE(Cycling_mode);
}

TEST(Gradation_window, A_speed_beyond_the_scroller_shows_as_the_highest_and_is_kept)
{
    Test_user user;
    // 105 is the scroller's highest speed, so this screen is the reference for the larger value
    // below.
    Ranges()[0].speed = 105;
    Open_gradation(user);
    const Image_buffer at_highest = user.screen();
    user.press(SDLK_RETURN);

    Ranges()[0].speed = 200;
    Open_gradation(user);
    EXPECT_TRUE(user.screen() == at_highest);
    user.press(SDLK_RETURN);
    // Confirming without touching the scroller must not write its limit back: 200 stays 200 and
    // does not become 105.
    EXPECT_EQ(Ranges()[0].speed, 200);
}

// Copies the part of the sieve that is in use into an image, so patterns can be compared and
// printed whole. Sieve is indexed by column first, while Image_of takes rows, and cells beyond
// Sieve_size are left out.
Image_buffer Pattern()
{
    Image_buffer cells(Sieve_size());
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) cells.at(x, y) = Sieve[x][y];
    }
    return cells;
}

TEST(Sieve_window, Reshapes_the_pattern_key_by_key_and_makes_it_a_brush)
{
    Test_user user;
    Fore_color = 9;
    Back_color = 0;
    user.run([] { ASSERT_TRUE(Realloc_brush(Image_of({{4, 0, 0}, {0, 0, 5}, {0, 0, 0}}))); });
    // Each step works on the pattern left by the step before, so the order matters. Arrows rotate
    // the cells with wrapping: Up moves the top row 1 0 0 to the bottom. With Shift they change
    // the size, which stops at one row. Insert alters nothing visible, but cells added afterwards
    // are set instead of clear, as the last step shows.
    const std::pair<Key_code, Image_buffer> steps[]{
        {'g', Image_of({{1, 0, 0}, {0, 0, 1}, {0, 0, 0}})},
        {SDLK_UP, Image_of({{0, 0, 1}, {0, 0, 0}, {1, 0, 0}})},
        {SDLK_RIGHT, Image_of({{1, 0, 0}, {0, 0, 0}, {0, 1, 0}})},
        {'i', Image_of({{0, 1, 1}, {1, 1, 1}, {1, 0, 1}})},
        {Shift_modifier | SDLK_LEFT, Image_of({{0, 1}, {1, 1}, {1, 0}})},
        {Shift_modifier | SDLK_RIGHT, Image_of({{0, 1, 0}, {1, 1, 0}, {1, 0, 0}})},
        {'c', Image_of({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})},
        {Shift_modifier | SDLK_UP, Image_of({{0, 0, 0}, {0, 0, 0}})},
        {Shift_modifier | SDLK_UP, Image_of({{0, 0, 0}})},
        {Shift_modifier | SDLK_UP, Image_of({{0, 0, 0}})},
        {SDLK_INSERT, Image_of({{0, 0, 0}})},
        {Shift_modifier | SDLK_DOWN, Image_of({{0, 0, 0}, {1, 1, 1}})},
    };
    user.press(Shortcut_id::Sieve_menu);
    for (const auto& [key, pattern] : steps) {
        user.press(key);
        EXPECT_EQ(Pattern(), pattern) << Describe_key_code(key);
    }

    user.drag(user.position_in_window({148, 69}), user.position_in_window({153, 69}));
    // The drag and the right click turn the rows 0 0 0 and 1 1 1 into 0 1 1 twice. The brush made
    // from them has Fore_color, 9, for set cells and Back_color, 0, for clear ones.
    user.click_in_window({147, 78}, Right_button).click_in_window({200, 100}).press('t').press(SDLK_RETURN);
    EXPECT_EQ(Brush, Image_of({{0, 9, 9}, {0, 9, 9}}));
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);
    EXPECT_TRUE(Sieve_mode);
    EXPECT_TRUE(user.screen_equals_redraw());

    // Inverting outside the window gives 1 0 0 twice, and opening and confirming the window must
    // leave that as it is.
    user.press(Shortcut_id::Invert_sieve).press(Shortcut_id::Sieve_menu).press(SDLK_RETURN);
    EXPECT_EQ(Pattern(), Image_of({{1, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(Sieve_mode);
}

TEST(Sieve_window, Starts_with_the_first_preset_and_Cancel_goes_back_to_it)
{
    Test_user user;
    const Image_buffer before = Pattern();
    EXPECT_EQ(Sieve, Sieve_preset(0));
    // Each number is a row of 16 cells with the highest bit at the left: 0x8000 sets column 0 of
    // row 0, and 0x0001 sets column 15 of row 1. F12 loads this entry, since the presets count
    // from 0.
    Gfx->Sieve_pattern[11] = {0x8000, 0x0001};
    Image_buffer expected({16, 16});
    expected.at(0, 0) = expected.at(15, 1) = 1;

    // The preset is already 16 cells wide, so the attempt to widen it changes nothing.
    user.press(Shortcut_id::Sieve_menu).press('g').press(SDLK_F12).press(Shift_modifier | SDLK_RIGHT);
    EXPECT_EQ(Pattern(), expected);
    user.press(Shift_modifier | SDLK_UP).press(Platform_cancel_key);
    EXPECT_EQ(Pattern(), before);
    EXPECT_FALSE(Sieve_mode);
}

TEST(Drawing_modes_window, The_left_button_switches_a_mode_and_the_right_one_opens_its_window)
{
    // The order is that of the controls in the window, which the loop numbers from 1. A mode moved
    // here without its control would be checked against another one's flag.
    const std::pair<const bool*, std::string> modes[]{
        {&Shade_mode, "Shade"},
        {&Quick_shade_mode, "Quick-shade"},
        {&Colorize_mode, "Transparency"},
        {&Smooth_mode, "Smooth"},
        {&Smear_mode, "Drawing modes (effects)"},
        {&Stencil_mode, "Stencil"},
        {&Mask_mode, "Mask"},
        {&Sieve_mode, "Sieve"},
        {&Snap_mode, "Grid"},
        {&Tiling_mode, "Tiling"},
    };
    Test_user user;
    int control = 0;
    for (const auto& [is_on, title] : modes) {
        SCOPED_TRACE(title);
        user.click(Menu_button_id::Effects).click_control(++control);
        EXPECT_TRUE(*is_on);
        user.click_label("Close");
        EXPECT_TRUE(Buttons_Pool[Menu_button_id::Effects].pressed);

        // Delete switches the modes off, so the button's state after Cancel depends on the right
        // click alone.
        user.click(Menu_button_id::Effects, Right_button).press(SDLK_DELETE).click_control(control, Right_button);
        EXPECT_EQ(user.window_title(), title);
        user.press(Platform_cancel_key);
        // Stops here because a window left open would receive the clicks meant for the next round.
        ASSERT_EQ(Windows_open(), 0);
        // Smear has no window of its own: the modes window stays in front and the button remains
        // pressed afterwards. The flag is then cleared by hand, or the next round would start with
        // a mode on.
        EXPECT_EQ(Buttons_Pool[Menu_button_id::Effects].pressed, is_on == &Smear_mode);
        Smear_mode = false;
    }
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Drawing_modes_window, Takes_the_keys_of_the_modes_and_shows_every_state)
{
    Test_user user;
    user.click(Menu_button_id::Effects).press(Shortcut_id::Smooth_mode).press(Shortcut_id::Shade_mode).press('f');
    // The texts are read at a fixed width, so a short word must be followed by a blank and not by
    // the rest of a longer one.
    EXPECT_EQ(user.text_in_window({86, 24}, 4), ":ON ");
    EXPECT_EQ(user.text_in_window({86, 81}, 4), ":OFF");
    EXPECT_EQ(user.text_in_window({159, 134}, 3), " NO");
    EXPECT_FALSE(Config.FX_feedback);

    user.press(Ctrl_modifier | Shift_modifier | SDLK_F5);
    EXPECT_EQ(user.window_title(), "Quick-shade");
}

TEST(Drawing_modes_window, The_help_opens_at_the_mode_under_the_pointer)
{
    Test_user user;
    // Opens the help over one control and returns the first line shown, then closes the help so
    // that the modes window is on top again. Control 7 is a mode with its own section further
    // down; 11 comes after the ten modes and gets the chapter's start.
    const auto help_over = [&](int control) {
        user.move_to(user.position_of_control(control)).press(Button_shortcut(Menu_button_id::Help));
        EXPECT_EQ(Windows_open(), 2);
        const int position = Top_window().scrollers.front().position;
        user.press(Platform_cancel_key);
        return position;
    };
    user.click(Menu_button_id::Effects);
    EXPECT_GT(help_over(7), 0);
    EXPECT_EQ(help_over(11), 0);
    user.press(Button_shortcut(Menu_button_id::Effects));
    EXPECT_EQ(Windows_open(), 0);
}

TEST(Colour_and_brush_windows, The_help_key_opens_a_chapter_or_their_part_of_it)
{
    using enum Menu_button_id;
    const struct {
        Shortcut_id opener;
        bool from_the_top;
    } cases[]{
        {Button_shortcut(Paintbrush), true},
        {Button_shortcut(Brush_effects), true},
        {Button_shortcut(Gradient_rectangle, Right_button), true},
        {Button_shortcut(Palette_editor), true},
        {Button_shortcut(Palette_editor, Right_button), false},
        {Shortcut_id::Shade_menu, false},
        {Shortcut_id::Quick_shade_menu, false},
        {Shortcut_id::Sieve_menu, false},
    };
    constexpr Key_code opening_key = Ctrl_modifier | Alt_modifier | 'j';
    constexpr Key_code help_key = Ctrl_modifier | Alt_modifier | 'k';  // Two of the windows have a button on F1.
    Test_user user;
    // The slot is a reference into the live shortcuts, so this takes effect at once.
    Locate_shortcut_slot(Button_shortcut(Help))[0] = help_key;
    for (const auto& c : cases) {
        Locate_shortcut_slot(c.opener)[0] = opening_key;
        // The window is opened inside this macro's argument, so removing the trace would also
        // remove the step under test.
        SCOPED_TRACE(user.press(opening_key).window_title());
        user.press(help_key);
        ASSERT_EQ(Windows_open(), 2);
        EXPECT_EQ(Top_window().scrollers.front().position == 0, c.from_the_top);
        // The first key closes the help, the second the window below it.
        user.press(Platform_cancel_key).press(Platform_cancel_key);
        ASSERT_EQ(Windows_open(), 0);
        // Frees the key, so that in the next round it belongs to one opener only.
        Locate_shortcut_slot(c.opener)[0] = No_key;
    }
}

}  // namespace
