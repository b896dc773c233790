/*
 * Plays a user at the menu's bars, palette strip, status bar and view separator, and runs shortcut
 * actions with and without keys. A test makes a Test_user first, since that sets up the screen and
 * the globals, then changes Config or other globals and lets the matching layout or redraw
 * function catch up. Results are read from the same globals or from screen pixels.
 * screen_equals_redraw() compares the partial updates with a full redraw, so leftovers of either
 * kind show up.
 */
#include "core/input/keys.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/shortcut_actions.h"
#include "screen/view.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Id = Menu_button_id;

namespace {

// The bars of 35, 10 and 9 rows are stacked at the bottom of 240 rows, so the tool bar starts at
// 186, the next bar at 221 and the last at 231.
constexpr int Tool_bar_Y = 240 - 35 - 10 - 9;

// Goes through the pool by rising number, so the expected lists below are in the order of the ids
// and not of the clicks.
std::vector<Id> Pressed_buttons()
{
    std::vector<Id> pressed;
    for (int number = 0; number < Menu_button_count; ++number) {
        if (Buttons_Pool[Id{number}].pressed) pressed.push_back(Id{number});
    }
    return pressed;
}

// The first color is set before the layout is computed because that step also corrects it; set
// afterwards, a page could start in the middle of a column or run past color 255.
void Lay_out_palette(Size cells, bool vertical, Color first)
{
    Config.Palette_cells_X = cells.width;
    Config.Palette_cells_Y = cells.height;
    Config.Palette_vertical = vertical;
    First_color_in_palette = first;
    Compute_palette_cell_layout();
    Draw_menu();
}

}  // namespace

TEST(Menu_buttons, The_pointer_finds_boxes_and_triangles_in_the_bars_that_are_shown)
{
    // Points count from the top of the tool bar. Rectangles and Filled_rectangles share a square
    // cut by a diagonal: x + y is 83 at (82, 1) and (75, 8), still the first button, 85 at (77, 8)
    // and (69, 16), already the second, and 84 at (76, 8), which belongs to neither.
    const std::pair<Point, std::optional<Id>> cases[]{
        {{0, -1}, {}},
        {{0, 0}, {}},
        {{15, 16}, Id::Paintbrush},
        {{16, 16}, {}},
        {{82, 1}, Id::Rectangles},
        {{75, 8}, Id::Rectangles},
        {{76, 8}, {}},
        {{77, 8}, Id::Filled_rectangles},
        {{69, 16}, Id::Filled_rectangles},
        {{254, 5}, {}},
        {{318, 32}, Id::Choose_color},
        {{319, 32}, {}},
        {{0, 35}, Id::Layer_menu},
        {{0, 45}, Id::Hide},
    };
    Test_user user;
    for (const auto& [point, expected] : cases) {
        user.move_to(point + Point{0, Tool_bar_Y});
        EXPECT_EQ(Menu_button_at_mouse(), expected) << testing::PrintToString(point);
    }

    // Hide was found at 186 + 45 = 231 above and must still be there when the layer bar is gone.
    Menu_bar_visible[Menu_bar_id::Layers] = false;
    Compute_menu_bar_positions();
    user.move_to({0, 231});
    EXPECT_EQ(Menu_button_at_mouse(), Id::Hide);
}

TEST(Menu_buttons, A_press_releases_the_buttons_that_it_excludes)
{
    Test_user user;
    // With the actions replaced, a click changes just the pressed states. This is also why
    // Main_magnifier_mode has to be set by hand further down.
    for (Menu_button& button : Buttons_Pool) button.left.run = button.right.run = button.unselect = Do_nothing;

    user.click(Id::Lines).click(Id::Brush).click(Id::Colorpicker);
    EXPECT_THAT(Pressed_buttons(), ElementsAre(Id::Lines, Id::Colorpicker));
    user.click(Id::Hide);
    EXPECT_THAT(Pressed_buttons(), ElementsAre(Id::Hide, Id::Lines, Id::Colorpicker));
    user.click(Id::Adjust, Right_button);
    EXPECT_THAT(Pressed_buttons(), ElementsAre(Id::Hide, Id::Adjust, Id::Lines));

    // Magnifier ends up pressed together with Lasso, while Lines has given way to Curves and
    // Adjust is released.
    user.click(Id::Magnifier);
    Main_magnifier_mode = true;
    user.click(Id::Curves).click(Id::Lasso).click(Id::Magnifier);
    EXPECT_THAT(Pressed_buttons(), ElementsAre(Id::Hide, Id::Curves, Id::Lasso, Id::Magnifier));
}

TEST(Menu_buttons, The_right_side_shows_its_icon_on_both_triangles_until_a_left_press)
{
    Test_user user;
    // The same two clicks are repeated at the end, so that any difference from this copy is
    // something the right press left behind.
    user.click(Id::Circles).click(Id::Draw);
    const Image_buffer plain = Gfx->Menu_block.working;

    user.click(Id::Filled_circles, Right_button);
    // The icon's 16 by 16 square has its corner at (68, 18) in the tool bar. Above the diagonal
    // lies the button that is not pressed and below it the pressed one, yet both halves must come
    // from the Ellipses icon.
    const auto shown = [&](int x, int y) { return user.screen_pixel({68 + x, Tool_bar_Y + 18 + y}); };
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (x + y == 15) continue;
            const auto& sprites = x + y < 15 ? Gfx->Menu_sprite : Gfx->Menu_selected_sprite;
            ASSERT_EQ(shown(x, y), sprites[Menu_icon::Ellipses].at(x, y)) << x << ", " << y;
        }
    }
    EXPECT_TRUE(user.display_is_up_to_date());

    user.click(Id::Circles).click(Id::Draw);
    EXPECT_TRUE(Gfx->Menu_block.working == plain);
}

TEST(Palette_strip, The_layout_fits_the_screen_and_keeps_the_page_inside_the_palette)
{
    Test_user user;
    // A page starts on a whole column of 8 colors, so 13 becomes 8. Color 17 is then number 9 on
    // the page, in column 1 and row 1, and its cell is at (255 + 8, 1 + 4). The page holds 64
    // colors, which makes 72 the first without a cell.
    Lay_out_palette({8, 8}, false, 13);
    EXPECT_EQ(First_color_in_palette, 8);
    EXPECT_EQ(Palette_cell(17), (Rect{263, 5, 8, 4}));
    EXPECT_EQ(Palette_cell(72), std::nullopt);
    EXPECT_EQ(user.screen_pixel({266, Tool_bar_Y + 6}), 17);

    // A page of 32 colors can start at 224 at the latest. With the vertical flag the numbers run
    // along the rows of 8, so color 233, number 9 on the page, is in row 1 and column 1.
    Lay_out_palette({8, 4}, true, 250);
    EXPECT_EQ(First_color_in_palette, 224);
    EXPECT_EQ(Palette_cell(233), (Rect{263, 9, 8, 8}));

    // The columns are cut to 21. As 21 * 16 = 336 cells exceed the 256 colors, 0 is the only
    // possible start.
    Lay_out_palette({64, 16}, false, 100);
    EXPECT_EQ(Menu_cells_X, 21);
    EXPECT_EQ(First_color_in_palette, 0);
}

TEST(Palette_strip, It_scrolls_just_far_enough_to_show_the_fore_color)
{
    Test_user user;
    Lay_out_palette({8, 8}, false, 0);
    // The pages follow from one another. Color 63 is still on the first page; 100 becomes part of
    // the last column, 96 to 103, of a page from 40; 191 lies before the page from 192 and becomes
    // part of its new first column, 184 to 191.
    for (const auto& [color, first] : {std::pair{63, 0}, {100, 40}, {255, 192}, {191, 184}}) {
        Select_fore_color(static_cast<Color>(color));
        EXPECT_EQ(First_color_in_palette, first) << color;
    }

    // This last page does not begin on a whole row.
    Lay_out_palette({8, 5}, true, 255);
    // 220 is a multiple of the 5 rows but not of the 8 colors in a row. Going back from it by
    // eights gives 4 and then a number below 0, so the scroll has to stop at 0 itself.
    ASSERT_EQ(First_color_in_palette, 220);
    Select_fore_color(0);
    EXPECT_EQ(First_color_in_palette, 0);
}

TEST(Palette_strip, Markers_follow_the_colors_and_leave_nothing_behind)
{
    Test_user user;
    for (const bool separate : {false, true}) {
        Config.Separate_colors = separate;
        Lay_out_palette({8, 4}, false, 0);
        Select_back_color(5);
        Select_fore_color(5);
        // Color 5 is in column 1 and row 1 of columns of 4, with its cell at (263, 9). Separated
        // cells carry the marker one unit outside that corner, the others on the cell's own top
        // edge.
        const Point marker = separate ? Point{262, 8} : Point{264, 9};
        EXPECT_EQ(user.screen_pixel(marker + Point{0, Tool_bar_Y}), MC_White);
        Select_fore_color(6);
        EXPECT_EQ(user.screen_pixel(marker + Point{0, Tool_bar_Y}), MC_Dark);
        Select_fore_color(20);
        // The samples left of the strip must show back color 5 and fore color 20 at the same time.
        EXPECT_EQ(user.screen_pixel({237, Tool_bar_Y + 1}), 5);
        EXPECT_EQ(user.screen_pixel({241, Tool_bar_Y + 2}), 20);
        EXPECT_TRUE(user.screen_equals_redraw());
    }
}

TEST(Palette_strip, Rows_that_fill_the_tool_bar_stay_out_of_the_bar_below)
{
    Test_user user;
    // Five rows of 7 units below the strip's first unit end at 36, one more than the bar's 35.
    Lay_out_palette({8, 5}, false, 0);
    Scroll_menu_palette(Palette_scroll::Forward);
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Status_bar, It_follows_the_pointer_and_is_silent_while_that_rests)
{
    Test_user user;
    user.move_to({123, 45});
    EXPECT_EQ(user.status_text(), "X: 123   Y:  45");
    // A resting pointer must not cause display updates, so the count has to stay the same over
    // half a second.
    const int updates = user.display_update_count();
    EXPECT_EQ(user.wait(500).display_update_count(), updates);

    Main_palette[255] = {255, 255, 255};
    Lay_out_palette({8, 4}, false, 255);
    // The page is corrected to start at 224, which puts color 255 in the last cell; this is that
    // cell's last pixel.
    user.move_to({318, Tool_bar_Y + 32});
    EXPECT_EQ(user.status_text(), "Color #255 (255,255,255)");

    Main_page().file_name = "a_long_file_name.gif";
    // The bars are drawn with the cursor lifted, so its pixels do not mix with the new ones. Of
    // the long name, eleven characters remain and the mark 0x85 for the cut.
    user.run([] {
        const Cursor_lifted lifted;
        Draw_menu();
    });
    EXPECT_TRUE(user.sees("a_long_file\x85"));
}

TEST(Separator, Dragging_it_shares_out_the_screen_anew)
{
    Test_user user;
    user.move_to({100, 100}).press('m');
    const Point grip{Main_X_zoom - 2, 50};
    user.drag_through({grip, grip + Point{20, 0}, grip + Point{80, 0}});
    // The grip is 2 units left of the magnified view, so a drag by 80 should put that view at
    // grip.x + 2 + 80. It may be off by up to one magnified pixel.
    EXPECT_NEAR(Main_X_zoom, grip.x + 82, Main_magnifier_factor);
    EXPECT_EQ(Main_magnifier_width, (320 - Main_X_zoom) / 4);
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_TRUE(user.screen_equals_redraw());
}

TEST(Shortcut_actions, Colors_wrap_and_views_stop_at_their_limits)
{
    Test_user user;
    Back_color = 0;
    user.move_to({100, 100}).run(Shortcut_back_color_previous);
    EXPECT_EQ(Back_color, 255);

    user.run([] { Shortcut_scroll_picture({1000, 1000}); });
    // The picture is as large as the screen, but only 186 of its 240 rows are visible: it can
    // scroll 54 down and not at all sideways.
    EXPECT_EQ(Main_offset(), (Point{0, 240 - Tool_bar_Y}));

    // The first zoom step is factor 2, and the wheel cannot go below it; sixteen steps up are more
    // than enough to reach the top factor 32.
    user.run([] { Shortcut_zoom_set(0); }).press(Wheel_down_key);
    EXPECT_TRUE(Main_magnifier_mode);
    EXPECT_EQ(Main_magnifier_factor, 2);
    for (int step = 0; step < 16; ++step) user.press(Wheel_up_key);
    EXPECT_EQ(Main_magnifier_factor, 32);
    user.run([] { Shortcut_scroll_magnifier({-1000, -1000}); });
    EXPECT_EQ(Magnifier_offset(), Point{});
    EXPECT_TRUE(user.screen_equals_redraw());

    user.run([] { Shortcut_zoom_set(-1); });
    EXPECT_FALSE(Main_magnifier_mode);
}

TEST(Shortcut_actions, Two_quick_digits_make_one_opacity)
{
    Test_user user;
    // One digit counts as tens, with 0 as 100, and a second one makes an exact number. The entries
    // follow one another, so the 2 of "25" must also not join the "2" typed before.
    for (const auto& [digits, opacity] : {std::pair{"2", 20}, {"25", 25}, {"0", 100}, {"05", 5}, {"00", 100}}) {
        user.type(digits);
        EXPECT_EQ(Colorize_opacity, opacity) << digits;
        EXPECT_TRUE(Colorize_mode);
    }
}

TEST(Shortcut_actions, Each_paintbrush_shape_grows_and_shrinks_in_its_own_way)
{
    using Kind = Paintbrush_kind;
    // The cases include the limits: a round brush stays at 1, a square one stops at 127, a diamond
    // moves by 2 to keep its odd size, and a custom brush keeps its size.
    const struct {
        Kind shape;
        Size size, grown, shrunk;
    } cases[]{
        {Kind::Round, {1, 1}, {2, 2}, {1, 1}},      {Kind::Square, {127, 127}, {127, 127}, {126, 126}},
        {Kind::Horizontal, {4, 1}, {5, 1}, {3, 1}}, {Kind::Vertical, {1, 4}, {1, 5}, {1, 3}},
        {Kind::Plus, {4, 4}, {5, 5}, {3, 3}},       {Kind::Diamond, {5, 5}, {7, 7}, {3, 3}},
        {Kind::Custom, {4, 4}, {4, 4}, {4, 4}},
    };
    Test_user user;
    for (const auto& each : cases) {
        // Shape and size are set again before the action, so shrinking starts from the listed size
        // and not from the grown one.
        const auto size_after = [&](void (*action)()) {
            Paintbrush_shape = each.shape;
            Resize_paintbrush_shape(each.size);
            action();
            return Paintbrush_cells().size();
        };
        EXPECT_EQ(size_after(Shortcut_grow_paintbrush), each.grown);
        EXPECT_EQ(size_after(Shortcut_shrink_paintbrush), each.shrunk);
    }
}
