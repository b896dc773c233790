/*
 * Drives the brush tools as a user would, with keys, clicks and drags, and compares the picture,
 * the brush and the screen with rows of digits, one digit for each colour index. The fixture puts
 * a picture on the layer or hands over a ready-made brush; the tests then act through `user` or
 * call a transform directly. Tools, colours and the brush are shared globals, so the outcome of a
 * step depends on those before it.
 */
#include "core/input/keys.h"
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/brush.h"
#include "draw/brush_transforms.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "support/images.h"
#include "support/naive_distortion.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class Brush_tools : public testing::Test {
protected:
    // Colour 0 is the back colour and so the transparent one in the digit rows. The pointer waits
    // away from the top left corner, where most pictures are compared.
    Brush_tools()
    {
        Fore_color = 9;
        Back_color = 0;
        user.move_to({200, 100});
    }

    static void Put(const Rows& rows)
    {
        const Cursor_lifted lifted;
        Copy_block_between_buffers(Image_of_digits(rows).view(), Current_layer());
        Rebuild_main_visible_image();
        // Closes this change as a step of its own, so that an undo in a test returns to the
        // picture put here.
        Finish_modification();
        Redraw_picture_area();
    }

    // Sets the shape directly, since no grab takes place that would do it. A failed assertion
    // leaves only this helper, not the test that called it.
    static void Take_brush(const Rows& rows)
    {
        const Cursor_lifted lifted;
        ASSERT_TRUE(Realloc_brush(Image_of_digits(rows)));
        Give_brush_the_main_palette();
        Paintbrush_shape = Paintbrush_kind::Color_brush;
    }

    static Rows Corner(int width, int height) { return Rows_of(Current_layer().part({0, 0, width, height})); }
    static Rows Brush_rows() { return Rows_of(Brush.view()); }
    // Reads the screen and not the layer, so it sees previews that are not part of the picture.
    Rows on_screen(Rect area) const { return Rows_of(user.screen().view().part(area)); }

    Test_user user;
};

TEST_F(Brush_tools, A_grab_is_ready_to_paint_and_with_the_right_button_clears_in_one_undo_step)
{
    const Rows picture{"1234", "5678", "4321"};
    Put(picture);
    user.press('l').press('b').move_to({3, 1}).hold().move_to({1, 0});
    EXPECT_EQ(user.status_text(), "\x1D:   3   \x12:   2");
    // The brush of 3 by 2 is held at its pixel (1, 1), so a click at (1, 4) fills columns 0 to 2
    // of rows 3 and 4.
    user.release().click({1, 4});
    EXPECT_EQ(Corner(4, 5), (Rows{"1234", "5678", "4321", "2340", "6780"}));

    user.press('b').drag({1, 1}, {2, 2}, Right_button);
    EXPECT_EQ(Brush_rows(), (Rows{"67", "32"}));
    EXPECT_EQ(Corner(4, 3), (Rows{"1234", "5008", "4001"}));
    user.press('u');
    EXPECT_EQ(Corner(4, 3), picture);
}

TEST_F(Brush_tools, On_the_grid_a_brush_stops_short_of_the_far_lines)
{
    Snap_mode = true;
    Snap_width = Snap_height = 8;
    Config.Auto_discontinuous = true;
    Put({"12"});
    // The lines at x = 24 and y = 8 belong to the next cells, so the brush is 24 by 8 and not 25
    // by 9. Its middle (12, 4) goes down to the grid point (8, 0) as the handle.
    user.press('b').drag({24, 8}, {0, 0});
    EXPECT_EQ(Brush.size(), (Size{24, 8}));
    EXPECT_EQ(Brush.at(0, 0), 1);
    EXPECT_EQ((Point{Brush_offset_X, Brush_offset_Y}), (Point{8, 0}));
    EXPECT_EQ(Current_operation, Operation_id::Discontinuous_freehand);

    user.press('s').move_to({40, 40}).hold().move_to({56, 32});
    EXPECT_EQ(user.status_text(), "\x1D:  16   \x12:   8");
    user.release().click({90, 90}, Right_button);
    EXPECT_EQ(Brush.size(), (Size{16, 8}));

    // A click without a drag has no far line to leave out and still gives one pixel.
    user.press('b').click({16, 16});
    EXPECT_EQ(Brush.size(), (Size{1, 1}));
}

TEST_F(Brush_tools, The_lasso_takes_its_inside_and_its_outline)
{
    const Rows picture{"12345", "23456", "34567", "45678", "56789"};
    // The slanted side from (4, 0) to (0, 4) is included: a pixel is taken where x + y is at most
    // 4, and the rest gets the back colour.
    const Rows triangle{"12345", "23450", "34500", "45000", "50000"};
    Put(picture);
    user.click(Menu_button_id::Lasso).drag_through({{0, 0}, {4, 0}, {0, 4}}).click({50, 50}, Right_button);
    EXPECT_EQ(Brush_rows(), triangle);
    EXPECT_EQ(Corner(5, 5), picture);
    EXPECT_EQ(Paintbrush_shape, Paintbrush_kind::Color_brush);

    user.click(Menu_button_id::Lasso).drag_through({{0, 0}, {4, 0}, {0, 4}}, Right_button).click({50, 50});
    EXPECT_EQ(Brush_rows(), triangle);
    EXPECT_EQ(Corner(5, 5), (Rows{"00000", "00006", "00067", "00678", "06789"}));
    user.press('u');
    EXPECT_EQ(Corner(5, 5), picture);
}

TEST_F(Brush_tools, A_brush_of_no_size_or_too_large_a_one_is_refused)
{
    Take_brush({"12"});
    // All the points lie left of the picture, so nothing remains of the selection and the old
    // brush has to stay.
    user.run([] { Capture_brush_with_lasso(std::vector<Point>{{-9, 2}, {-3, 2}, {-3, 8}}, false); });
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Brush_rows(), Rows{"12"});

    // Thirteen doublings take the width from 2 to 16384. The fourteenth would make it 32768 and is
    // refused.
    for (int i = 0; i < 14; ++i) user.press(Shift_modifier | 'x');
    EXPECT_TRUE(user.flashed());
    EXPECT_EQ(Brush.size(), (Size{16384, 1}));
}

TEST_F(Brush_tools, Shortcuts_double_and_halve_only_a_brush_in_use)
{
    const std::pair<int, Rows> cases[]{
        {Shift_modifier | 'h', {"112233", "112233"}},
        {Shift_modifier | 'x', {"112233"}},
        {Shift_modifier | 'y', {"123", "123"}},
        {'h', {"1"}},
    };
    for (const auto& [key, expected] : cases) {
        // A fresh brush for each key, as the change made by the one before would carry over.
        Take_brush({"123"});
        user.press(key);
        EXPECT_EQ(Brush_rows(), expected);
    }
    // After Delete the brush is no longer the current shape, so the shortcut must leave its pixels
    // alone.
    user.press(SDLK_DELETE).press(Shift_modifier | 'h');
    EXPECT_EQ(Brush_rows(), Rows{"1"});
}

TEST_F(Brush_tools, A_stretch_follows_the_drag_or_a_key)
{
    Take_brush({"12", "34"});
    // Dragging up and to the left mirrors the brush both ways. Both end points count, which makes
    // it 4 by 2.
    user.press('s').drag({53, 51}, {50, 50}).click({90, 90}, Right_button);
    EXPECT_EQ(Brush_rows(), (Rows{"4433", "2211"}));

    const std::pair<const char*, Rows> cases[]{
        {"d", {"1122", "1122", "3344", "3344"}},
        {"x", {"1122", "3344"}},
        {"y", {"12", "12", "34", "34"}},
        {"X", {"1", "3"}},
        {"Y", {"12"}},
        {"h", {"1"}},
        {"dnq", {"12", "34"}},
    };
    for (const auto& [keys, expected] : cases) {
        Take_brush({"12", "34"});
        user.press('s').click({50, 50}).type(keys);
        // What is shown before the tool is left must be the same as the brush that results.
        EXPECT_EQ(on_screen(Rect_at({50, 50}, Image_of_digits(expected).size())), expected) << keys;
        user.click({90, 90}, Right_button);
        EXPECT_EQ(Brush_rows(), expected) << keys;
    }
}

TEST_F(Brush_tools, Previews_and_transforms_hold_far_beyond_the_view)
{
    Take_brush({std::string(256, '1') + std::string(256, '2')});
    // The brush of 512 pixels is stretched to 4096, eight times. Screen column 1 is 2047 pixels
    // from the start and shows brush pixel 255, the last 1; column 2 is at 2048 and shows pixel
    // 256, the first 2.
    Preview_stretched_brush({-2046, 0}, {2049, 0});
    EXPECT_EQ(on_screen({0, 0, 4, 1}), Rows{"1122"});

    Distort_brush({{{0, 0}, {20000, 0}, {20000, 1}, {0, 1}}});
    ASSERT_EQ(Brush.size(), (Size{20000, 1}));
    EXPECT_EQ(Rows_of(Brush.view().part({9998, 0, 4, 1})), Rows{"1122"});
    // No pixel may be left unfilled along the whole width.
    EXPECT_EQ(std::ranges::count(Brush.pixels, 0), 0);
}

TEST_F(Brush_tools, A_rotation_applies_the_angle_last_dragged_or_keyed)
{
    // The digits point as on a numeric pad: 8 turns by 90 degrees to the left, 4 by 180 and 2 by
    // 270, while 6 means no turn. In "86" the later key wins.
    const std::pair<const char*, Rows> cases[]{
        {"", {"123", "456"}},      {"8", {"36", "25", "14"}}, {"45", {"654", "321"}},
        {"2", {"41", "52", "63"}}, {"86", {"123", "456"}},
    };
    for (const auto& [keys, expected] : cases) {
        Take_brush({"123", "456"});
        user.press('w').click({52, 50}).type(keys).click({90, 90}, Right_button);
        EXPECT_EQ(Brush_rows(), expected) << keys;
    }

    // The centre is at (50, 50), under the brush's first pixel.
    user.press('w').drag({52, 50}, {50, 80});
    EXPECT_THAT(user.status_text(), StartsWith("Angle: 270\xB0"));
    EXPECT_EQ(on_screen({49, 50, 2, 3}), (Rows{"41", "52", "63"}));
    user.click({90, 90}, Right_button);
    EXPECT_EQ(Brush_rows(), (Rows{"41", "52", "63"}));

    Take_brush({"1", "2", "3"});
    // The drag ends slightly off the vertical, but with Shift held the result has to be an exact
    // quarter turn.
    user.press('w').click({51, 50}).hold().hold_key(SDLK_LSHIFT).move_to({52, 10}).release();
    user.release_key(SDLK_LSHIFT).click({90, 90}, Right_button);
    EXPECT_EQ(Brush_rows(), Rows{"123"});
}

TEST_F(Brush_tools, The_surround_stays_transparent_after_a_change_of_the_back_colour)
{
    Put({"777", "777", "777"});
    Grab_brush_rectangle({0, 0}, {2, 2}, false);
    // The brush was grabbed while 0 was the back colour. The corners uncovered by the turn must
    // get 5, which is transparent now.
    Back_color = 5;
    Rotate_brush(std::numbers::pi_v<float> / 4);
    EXPECT_EQ(Brush_rows(), (Rows{"5775", "7777", "5755"}));

    // In a brush with a palette of its own, the back colour's index may stand for an opaque colour.
    Take_brush({"55"});
    Brush_colormap[5] = 3;
    Remap_brush();
    // Two corners coincide, so the brush becomes a triangle. Pixel (3, 0) lies inside and shows
    // the mapped colour 3; (0, 3) lies outside and gets the back colour.
    Distort_brush({{{0, 0}, {4, 0}, {4, 4}, {4, 4}}});
    EXPECT_EQ(Brush.at(3, 0), 3);
    EXPECT_EQ(Brush.at(0, 3), 5);
}

TEST_F(Brush_tools, A_distortion_moves_the_nearest_corner_and_keeps_the_palette_of_the_brush)
{
    Take_brush({"12", "34"});
    Brush_colormap[1] = 8;
    Remap_brush();
    user.press(Shift_modifier | 's');
    EXPECT_EQ(user.status_text(), "POSITION BRUSH TO START");

    // The corners start at 49 and 51; the first drag is out of their reach.
    user.click({50, 50}).drag({151, 51}, {200, 90}).drag({60, 40}, {53, 49}).drag({60, 60}, {53, 51});
    EXPECT_EQ(on_screen({49, 49, 4, 2}), (Rows{"8822", "3344"}));
    user.click({90, 90}, Right_button);
    // The brush shows 8 where its own pixels hold 1. The distortion works on the original pixels
    // and applies the colour map again afterwards.
    EXPECT_EQ(Brush_rows(), (Rows{"8822", "3344"}));
    EXPECT_EQ(Rows_of(Brush_original_pixels.view()), (Rows{"1122", "3344"}));
    EXPECT_FALSE(Paintbrush_hidden);
}

TEST_F(Brush_tools, A_distortion_and_its_preview_agree_with_a_naive_quartering)
{
    Rows pattern(30, std::string(40, '0'));
    for (int y = 0; y < 30; ++y) {
        // The product x * y keeps rows and columns from repeating in step, so a misplaced pixel
        // shows. Zeros occur too and test the transparent colour.
        for (int x = 0; x < 40; ++x) pattern[y][x] = static_cast<char>('0' + (x * 7 + y * 3 + x * y) % 10);
    }
    const Rect view = View_limits();
    const struct {
        const char* shape;
        Quad corners;
    } cases[] = {
        {"convex", {{{10, 10}, {200, 30}, {250, 150}, {20, 120}}}},
        {"long and thin", {{{4, 4}, {20, 4}, {248, 158}, {4, 20}}}},
        {"concave", {{{10, 10}, {250, 20}, {60, 60}, {30, 160}}}},
        {"crossed", {{{10, 10}, {250, 150}, {250, 10}, {10, 150}}}},
        {"mirrored", {{{300, 150}, {5, 140}, {15, 3}, {290, 10}}}},
        {"partly off the view", {{{-40, -30}, {150, -10}, {180, 120}, {-20, 100}}}},
        {"a triangle", {{{20, 20}, {220, 20}, {220, 20}, {20, 140}}}},
        {"a line", {{{10, 50}, {100, 50}, {300, 50}, {50, 50}}}},
        {"a point", {{{60, 60}, {60, 60}, {60, 60}, {60, 60}}}},
    };
    for (const auto& [shape, corners] : cases) {
        Take_brush(pattern);
        {
            const Cursor_lifted lifted;
            // Wipes the preview of the case before, which would otherwise show up in the
            // comparison.
            Redraw_picture_area();
            Preview_distorted_brush(corners);
            Image_buffer expected(Size{view.right() + 1, view.bottom() + 1}, 0);
            Distort_naively(Brush.view(), Back_color, corners, expected.view());
            Image_buffer shown(expected.size());
            Copy_block_between_buffers(user.screen().view().part(expected.view().bounds()), shown.view());
            EXPECT_TRUE(shown == expected) << shape;
        }

        const Rect bounds = Bounds_of(corners);
        Quad within = corners;
        // A distorted brush starts at its own origin, while the preview is placed in the view, so
        // the corners are shifted by the top left of their bounds.
        for (Point& corner : within) corner = corner - bounds.origin();
        // The far corners mark an edge that is not filled, hence one less each way, but never
        // under 1: the line from 10 to 300 gives 290 by 1, and the point gives 1 by 1.
        Image_buffer expected(Size{std::max(bounds.width - 1, 1), std::max(bounds.height - 1, 1)}, Back_color);
        // Must run before Distort_brush, which replaces the original pixels that are read here.
        Distort_naively(Brush_original_pixels.view(), Back_color, within, expected.view());
        Distort_brush(corners);
        EXPECT_TRUE(Brush_original_pixels == expected) << shape;
    }
}

TEST_F(Brush_tools, The_picker_follows_the_drag_and_gives_the_tool_back)
{
    Put({"123"});
    user.press('l').press('`').move_to({0, 0}).hold().move_to({1, 0});
    EXPECT_EQ(Fore_color, 2);
    EXPECT_THAT(user.status_text(), EndsWith("  2)"));
    user.release().press('`').click({2, 0}, Right_button);
    EXPECT_EQ(Back_color, 3);

    // The line drawn in colour 2 shows that the line tool is back and that the right button left
    // the fore colour alone.
    user.drag({0, 1}, {2, 1});
    EXPECT_EQ(Corner(3, 2), (Rows{"123", "222"}));
}

TEST_F(Brush_tools, An_interruption_of_an_interruption_gives_the_last_real_tool_back)
{
    Config.Right_click_colorpick = true;
    Put({"123"});
    // Keys that open one interrupting tool after another, the same one twice in one case, before
    // the right button interrupts once more. The empty list is the plain case.
    const std::vector<int> cases[]{{}, {'w', 'w'}, {Ctrl_modifier | 'b'}, {'`', 's'}, {'b', 'w'}};
    int y = 0;
    for (const std::vector<int>& keys : cases) {
        user.press('l');
        for (const int key : keys) user.press(key);
        // The pick follows the drag to (2, 0), so the fore colour becomes 3.
        user.drag({0, 0}, {2, 0}, Right_button);
        EXPECT_EQ(Current_operation, Operation_id::Line);
        EXPECT_FALSE(Buttons_Pool[Menu_button_id::Lasso].pressed || Buttons_Pool[Menu_button_id::Brush].pressed);

        // Each case draws on a row of its own, so a line left by an earlier one cannot pass for
        // the new one.
        ++y;
        user.drag({0, y}, {2, y});
        EXPECT_EQ(Corner(3, y + 1).back(), "333") << y;
    }
}

TEST_F(Brush_tools, A_right_click_pick_follows_the_drag_with_the_menu_hidden_too)
{
    Config.Right_click_colorpick = true;
    Put({"123"});
    Menu_is_visible = false;
    user.drag({0, 0}, {1, 0}, Right_button);
    EXPECT_EQ(Fore_color, 2);
}

TEST_F(Brush_tools, The_magnifier_is_placed_by_a_click_that_paints_nothing)
{
    Config.Fast_zoom = false;
    user.press('l').press('m').click({150, 90});
    // The offset is the top left of the magnified part, so half its size is added to get back to
    // the point clicked.
    EXPECT_EQ(Magnifier_offset() + (Point{Main_magnifier_width / 2, Main_magnifier_height / 2}), (Point{150, 90}));
    EXPECT_TRUE(Main_magnifier_mode);
    EXPECT_EQ(Current_operation, Operation_id::Line);
    EXPECT_THAT(user.painted_points(), ElementsAre());
}

}  // namespace
