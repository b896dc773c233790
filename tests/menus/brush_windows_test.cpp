/*
 * Tests the paintbrush window, the store behind its presets and brush slots, and the brush effects
 * window. The helpers put a known brush or paintbrush into the program's globals; a test then
 * clicks through a window or calls the store, and compares pixels, handle and shape. Two kinds of
 * brush are in play: Brush holds coloured pixels with a palette, and Paintbrush_cells gives the
 * cells of a paintbrush shape.
 */
#include "core/input/keys.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "draw/brush.h"
#include "menus/brushes/paintbrush_store.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/window/window.h"
#include "support/images.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using Kind = Paintbrush_kind;

// Control numbers in the paintbrush window: the presets take 3 to 50 and the slots start at 51.
enum { Shapes = 2, First_preset, First_slot = First_preset + 48 };

void Use_brush(Image_buffer pixels, Kind shape = Kind::Color_brush)
{
    ASSERT_TRUE(Realloc_brush(std::move(pixels)));
    // The brush takes the main palette as it is now, so a test that needs a special main colour
    // sets it beforehand.
    Give_brush_the_main_palette();
    Paintbrush_shape = shape;
}

void Use_paintbrush(Kind shape, Size size)
{
    Paintbrush_shape = shape;
    Resize_paintbrush_shape(size);
}

Point Brush_handle()
{
    return {Brush_offset_X, Brush_offset_Y};
}

Point Paintbrush_handle()
{
    return {Paintbrush_offset_X, Paintbrush_offset_Y};
}

TEST(Paintbrush_window, Sets_a_preset_marks_it_and_gives_it_back_at_full_size)
{
    Test_user user;
    user.run([] { Use_paintbrush(Kind::Round, {25, 25}); });
    const Image_buffer disc(Paintbrush_cells());
    const auto is_marked = [&] { return user.screen_pixel(user.position_in_window({38, 28})) == MC_White; };

    user.click(Menu_button_id::Paintbrush);
    EXPECT_FALSE(is_marked());
    user.choose(First_preset + 1, "Set", Right_button);
    EXPECT_TRUE(is_marked());
    // Preset 0 is one cell, so the 25 by 25 disc has to come back from preset 1, with its handle
    // at 25 / 2 = 12.
    user.click_control(First_preset);
    EXPECT_EQ(Paintbrush_cells().size(), (Size{1, 1}));

    user.click(Menu_button_id::Paintbrush).click_control(First_preset + 1);
    EXPECT_EQ(Image_buffer(Paintbrush_cells()), disc);
    EXPECT_EQ(Paintbrush_handle(), (Point{12, 12}));
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Paintbrush].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());

    user.click(Menu_button_id::Paintbrush);
    EXPECT_TRUE(is_marked());
    // Neither picking a slot that was not filled nor leaving by the button's key or the cancel key
    // changes the paintbrush.
    user.click_control(First_slot).press(Button_shortcut(Menu_button_id::Paintbrush));
    user.click(Menu_button_id::Paintbrush).press(Platform_cancel_key);
    EXPECT_EQ(Windows_open(), 0);
    EXPECT_EQ(Image_buffer(Paintbrush_cells()), disc);
}

TEST(Paintbrush_window, A_built_in_shape_takes_the_current_size)
{
    // The larger side counts: 6 by 4 gives a vertical line of 6 and a cross of 7, rounded up to
    // odd, and 2 by 8 gives a square of 8. A horizontal line of 1 becomes 3.
    const struct {
        const char* label;
        Kind shape;
        Size before;
        Size after;
    } cases[]{
        {"Cross", Kind::Cross, {6, 4}, {7, 7}},
        {"Horizontal", Kind::Horizontal, {1, 1}, {3, 1}},
        {"Vertical", Kind::Vertical, {6, 4}, {1, 6}},
        {"Sieve Sqr", Kind::Sieve_square, {2, 8}, {8, 8}},
    };
    Test_user user;
    for (const auto& c : cases) {
        user.run([&] { Use_paintbrush(Kind::Square, c.before); });
        user.click(Menu_button_id::Paintbrush).choose(Shapes, c.label);
        EXPECT_EQ(Paintbrush_shape, c.shape) << c.label;
        EXPECT_EQ(Paintbrush_cells().size(), c.after) << c.label;
    }
}

TEST(Paintbrush_window, The_container_keeps_a_colour_brush_with_its_palette_and_its_map)
{
    Test_user user;
    Image_buffer pixels({40, 10}, 7);
    pixels.at(39, 9) = 8;
    user.run([&] { Use_brush(pixels); });
    // The map turns 7 into 70 in the brush that is drawn, while the original pixels stay 7.
    Brush_colormap[7] = 70;
    Brush_original_palette[7] = {1, 2, 3};

    user.click(Menu_button_id::Paintbrush).choose(First_slot, "Set", Right_button);
    // These are corners of a 16 by 16 cell. The fourth, at 30, 144, is left out because the brush
    // has its one pixel of colour 8 at that end.
    for (const Point corner : {Point{15, 129}, Point{15, 144}, Point{30, 129}}) {
        EXPECT_EQ(user.screen_pixel(user.position_in_window(corner)), 70) << "The thumbnail fills its cell.";
    }
    // Overwrites both the paintbrush and the brush, so what returns below comes from the slot.
    user.click_control(First_preset).run([] { Init_brush(1); });

    user.click(Menu_button_id::Paintbrush).click_control(First_slot);
    EXPECT_EQ(Paintbrush_shape, Kind::Color_brush);
    EXPECT_EQ(Brush_original_pixels, pixels);
    EXPECT_EQ(Brush.at(0, 0), 70);
    EXPECT_EQ(Brush_original_palette[7], (Rgb{1, 2, 3}));
    EXPECT_EQ(Brush_handle(), (Point{20, 5}));
}

TEST(Paintbrush_window, Under_a_fill_tool_the_choice_waits_and_Set_empties_a_slot)
{
    Test_user user;
    const Point thumbnail_middle{23, 137};
    for (const Mouse_button side : {Left_button, Right_button}) {
        user.run([] { Use_brush(Image_buffer({4, 4}, 9)); });
        user.click(Menu_button_id::Paintbrush).choose(First_slot, "Set", Right_button).press(Platform_cancel_key);
        const auto presets = Paintbrush;

        user.click(Menu_button_id::Fill, side).click(Menu_button_id::Paintbrush);
        // With a fill tool active, Set empties the slot and leaves the presets as they were.
        user.choose(First_slot, "Set", Right_button).choose(First_preset + 5, "Set", Right_button);
        EXPECT_EQ(Brush_container[0].shape, Kind::Empty_slot);
        EXPECT_EQ(user.screen_pixel(user.position_in_window(thumbnail_middle)), MC_Window);
        EXPECT_TRUE(Paintbrush == presets);

        user.choose(Shapes, "Plus").click(Menu_button_id::Draw);
        EXPECT_EQ(Paintbrush_shape, Kind::Plus);
    }
}

TEST(Paintbrush_store, A_brush_becomes_a_custom_shape_in_a_preset_and_when_small_and_mono_in_a_slot)
{
    Test_user user;
    user.run([] {
        Back_color = 5;
        // In a mono brush the back colour 5 counts as empty and other colours as set, so the rows
        // become 0 1 1 and 1 0 0.
        Use_brush(Image_of({{5, 0, 7}, {7, 5, 5}}), Kind::Mono_brush);
        Brush_offset_X = 2;
        Brush_offset_Y = 0;
        Store_brush(3);
        Copy_paintbrush_to_preset(0);
        // A brush of 32 by 32 exceeds what a preset holds: 16 by 16 cells come back, and the
        // handle moves from 31, 31 to 15, 15.
        Use_brush(Image_buffer({32, 32}, 1));
        Move_brush_handle_to_corner(Corner::Bottom_right);
        Copy_paintbrush_to_preset(1);

        Restore_paintbrush_preset(1);
        EXPECT_EQ(Image_buffer(Paintbrush_cells()), Image_buffer({16, 16}, 1));
        EXPECT_EQ(Paintbrush_handle(), (Point{15, 15}));

        Restore_paintbrush_preset(0);
        EXPECT_EQ(Paintbrush_handle(), (Point{2, 0}));

        Restore_paintbrush_preset(1);
        Restore_brush_container_slot(3);
        EXPECT_EQ(Paintbrush_shape, Kind::Custom);
        EXPECT_EQ(Image_buffer(Paintbrush_cells()), Image_of({{0, 1, 1}, {1, 0, 0}}));
        // The slot gives the middle, 3 / 2 and 2 / 2, not the handle 2, 0 that the brush had. The
        // match with preset 0 holds all the same, so it does not depend on the handle.
        EXPECT_EQ(Paintbrush_handle(), (Point{1, 1}));

        EXPECT_TRUE(Paintbrush_matches_preset(0));
        Paintbrush_sprite.at(2, 1) = 1;
        EXPECT_FALSE(Paintbrush_matches_preset(0));
    });
}

TEST(Paintbrush_store, Short_of_memory_the_slot_is_left_empty_and_the_brush_as_it_was)
{
    Test_user user;
    user.run([] {
        Use_brush(Image_buffer({400, 400}, 1));
        Store_brush(0);
        Store_brush(1);
        // At a byte a pixel the brush needs 400 * 400 = 160,000 bytes, more than this limit.
        // Storing again therefore loses what slot 1 held, and restoring slot 0 keeps the one-pixel
        // brush.
        Machine->largest_allocation = 150'000;
        Store_brush(1);
        Init_brush(2);
        EXPECT_TRUE(Restore_brush_container_slot(0));
    });
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Brush_container[1].shape, Kind::Empty_slot);
    EXPECT_EQ(Brush, Image_of({{2}}));
}

TEST(Brush_effects_window, Each_button_closes_the_window_and_does_its_work)
{
    const Image_buffer start = Image_of({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // Control 16 puts a rim of the fore colour round the brush and leaves the corners empty, so 3
    // by 3 becomes 5 by 5; 17 takes the outer pixels away and leaves the 5.
    const struct {
        int control;
        Image_buffer brush;
        Point handle;
    } cases[]{
        {1, start, {0, 1}},
        {2, Image_of({{3, 2, 1}, {6, 5, 4}, {9, 8, 7}}), {0, 1}},
        {3, Image_of({{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}), {0, 1}},
        {4, Image_of({{3, 6, 9}, {2, 5, 8}, {1, 4, 7}}), {1, 1}},
        {5, Image_of({{9, 8, 7}, {6, 5, 4}, {3, 2, 1}}), {1, 1}},
        {11, start, {0, 0}},
        {12, start, {2, 0}},
        {13, start, {1, 1}},
        {14, start, {0, 2}},
        {15, start, {2, 2}},
        {16, Image_of({{0, 1, 1, 1, 0}, {1, 1, 2, 3, 1}, {1, 4, 5, 6, 1}, {1, 7, 8, 9, 1}, {0, 1, 1, 1, 0}}), {2, 2}},
        {17, Image_of({{5}}), {0, 0}},
    };
    Test_user user;
    user.click(Menu_button_id::Draw);
    Fore_color = 1;
    Back_color = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        user.run([&] { Use_brush(start); });
        // Starts the handle off centre at 0, 1, which tells effects that keep it from those that
        // centre it again.
        Brush_offset_X = 0;
        user.click(Menu_button_id::Brush_effects).click_control(c.control);
        EXPECT_EQ(Brush, c.brush);
        EXPECT_EQ(Brush_handle(), c.handle);
        EXPECT_FALSE(Buttons_Pool[Menu_button_id::Brush_effects].pressed);
    }
}

TEST(Brush_effects_window, Matches_the_brush_to_the_palette_or_the_palette_to_the_brush)
{
    constexpr Rgb odd{1, 2, 3};
    Test_user user;
    Main_palette[7] = odd;
    user.run([] { Use_brush(Image_of({{7}})); });
    // The odd colour moves to entry 70, so the best match for the brush's 7 is now 70.
    std::swap(Main_palette[7], Main_palette[70]);
    user.click(Menu_button_id::Brush_effects).click_label("Recolorize");
    EXPECT_EQ(Brush, Image_of({{70}}));

    // Now the odd colour is left in the brush's palette alone, and has to come back from there.
    Main_palette[70] = {};
    user.click(Menu_button_id::Brush_effects).click_label("Get brush colors");
    EXPECT_EQ(Main_palette[Brush.at(0, 0)], odd);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Brush_effects_window, Leads_on_to_the_tools_and_the_selector_by_the_keys_of_the_shortcuts)
{
    Test_user user;
    const std::pair<Shortcut_id, Operation_id> tools[]{
        {Shortcut_id::Rotate_brush_any_angle, Operation_id::Rotate_brush},
        {Shortcut_id::Stretch_brush, Operation_id::Stretch_brush},
        {Shortcut_id::Distort_brush, Operation_id::Distort_brush},
    };
    for (const auto& [shortcut, operation] : tools) {
        user.click(Menu_button_id::Brush_effects).press(shortcut);
        EXPECT_EQ(Current_operation, operation);
    }
    for (const std::string label : {"Load", "Save"}) {
        user.click(Menu_button_id::Brush_effects).click_label(label);
        EXPECT_EQ(user.window_title(), label + " brush");
        user.press(Platform_cancel_key);
    }
    user.click(Menu_button_id::Brush_effects).press(Button_shortcut(Menu_button_id::Brush_effects));
    ASSERT_EQ(Windows_open(), 0);
    EXPECT_TRUE(user.screen_equals_redraw());
}

}  // namespace
