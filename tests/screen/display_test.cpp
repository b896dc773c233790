/*
 * Checks how drawing reaches the display through each scaler, and how screen modes, margins and
 * updates behave. The Backend tests carry out each drawing twice, once with the program's
 * functions and once pixel by pixel on a small model, then enlarge the model and compare whole
 * images. The tests after them build a simulated user, change modes or mark areas, and read the
 * global state back. Drawing goes to the display that was installed last, so one has to be
 * installed before anything is painted.
 */
#include "core/random.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"
#include "core/surface.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

Image_buffer Noise(Size size, int colors)
{
    Image_buffer image(size);
    for (Color& pixel : image.pixels) pixel = Random_below(colors);
    return image;
}

/// A small display with margins, beside a model of it in screen pixels.
class Backend : public testing::TestWithParam<Size> {
protected:
    static constexpr Size screen_size{23, 11};

    Backend() { Install_backend(display.view(), block); }

    // Areas may begin 10 pixels left of the screen or 7 above it, or past its other edges, and a
    // width or height may be 0 or -1. Such empty areas must paint nothing.
    Rect random_area() const
    {
        return {Random_below(40) - 10, Random_below(25) - 7, Random_below(30) - 1, Random_below(16) - 1};
    }

    // Asks each model pixel whether the area holds it, so parts off the screen and empty areas
    // drop out without any clipping.
    void change_model(Rect area, auto&& change)
    {
        for (int y = 0; y < model.height; ++y) {
            for (int x = 0; x < model.width; ++x) {
                if (area.contains({x, y})) change(model.at(x, y), Point{x, y});
            }
        }
    }

    // With blocks of 2 by 2, display pixel (5, 3) shows model pixel (2, 1). The margins keep the
    // color of a fresh buffer, so comparing whole images also catches paint that strays into them.
    Image_buffer enlarged_model() const
    {
        Image_buffer enlarged(display.size());
        for (int y = 0; y < model.height * block.height; ++y) {
            for (int x = 0; x < model.width * block.width; ++x) {
                enlarged.at(x, y) = model.at(x / block.width, y / block.height);
            }
        }
        return enlarged;
    }

    // Has to stay above the display, whose size is computed from it while the fields are
    // initialized in order.
    const Size block = GetParam();
    Image_buffer model{screen_size};
    // One pixel short of another block each way, the widest margin that still gives 23 by 11 whole
    // blocks. Blocks 2 wide make 47 pixels: 23 blocks and one column over.
    Image_buffer display{Size{(screen_size.width + 1) * block.width - 1, (screen_size.height + 1) * block.height - 1}};
};

INSTANTIATE_TEST_SUITE_P(Every_scaler, Backend, testing::ValuesIn(Scaler_pixel_size.begin(), Scaler_pixel_size.end()));

TEST_P(Backend, Pixels_and_rectangles_cover_whole_blocks_and_stay_on_the_screen)
{
    Color_table table;
    for (Color& color : table) color = Random_below(Color_count);

    for (int round = 0; round < 60; ++round) {
        const Rect filled = random_area();
        const Rect inverted = random_area();
        const Rect remapped = random_area();
        const Point point = random_area().origin();
        Block(filled, round);
        Invert_block(inverted);
        Remap_screen(remapped, table);
        Pixel(point.x, point.y, 200);
        // The model repeats the operations in the order they were painted. Inversion and table
        // work on the color beneath, so another order would give another image.
        change_model(filled, [&](Color& color, Point) { color = round; });
        change_model(inverted, [](Color& color, Point) { color = 255 - color; });
        change_model(remapped, [&](Color& color, Point) { color = table[color]; });
        change_model(Rect_at(point, {1, 1}), [](Color& color, Point) { color = 200; });
        ASSERT_EQ(display, enlarged_model()) << "round " << round;
        ASSERT_EQ(Read_pixel(point.x, point.y), model.view().bounds().contains(point) ? 200 : 0);
    }

    // The buffer is 4 larger each way and read from (-1, -3), so the screen's first pixel lands at
    // (1, 3). The 7s around the screen must survive.
    Image_buffer read({screen_size.width + 4, screen_size.height + 4}, 7);
    Image_buffer expected = read;
    Copy_block_between_buffers(model.view(), expected.view().part(Rect_at({1, 3}, screen_size)));
    Read_block(read.view(), {-1, -3});
    EXPECT_EQ(read, expected);
}

TEST_P(Backend, Bitmaps_are_enlarged_and_cut_anywhere_in_a_cell)
{
    using enum Bitmap_style::Kind;
    // The kind repeats every 3 rounds, the plain cell every 4 and the random clip every 5, so each
    // combination comes up at least twice in 150 rounds.
    for (int round = 0; round < 150; ++round) {
        const Image_buffer bitmap = Noise({1 + Random_below(12), 1 + Random_below(6)}, 4);
        const Size cell = round % 4 == 0 ? Size{1, 1} : Size{1 + Random_below(18), 1 + Random_below(5)};
        const Bitmap_style style{std::array{Opaque, Cut_out, Silhouette}[round % 3], 2, 9};
        const Point corner = random_area().origin();
        const Rect clip = round % 5 == 0 ? random_area() : Rect{-99, -99, 999, 999};

        Display_bitmap(bitmap.view(), corner, cell, clip, style);
        const Rect whole = Rect_at(corner, {bitmap.width * cell.width, bitmap.height * cell.height});
        change_model(whole, [&](Color& color, Point point) {
            // The differences are not negative, as the point lies in the whole area. With the
            // corner at x = -5 and cells 4 wide, x = 0 shows bitmap column 5 / 4 = 1.
            const Color source = bitmap.at((point.x - corner.x) / cell.width, (point.y - corner.y) / cell.height);
            if (!clip.contains(point) || (style.kind != Opaque && source == 2)) return;
            color = style.kind == Silhouette ? 9 : source;
        });
        ASSERT_EQ(display, enlarged_model()) << "round " << round;
    }
}

TEST(Backend_rows, Long_rows_of_any_run_paint_what_a_pixel_by_pixel_enlargement_paints)
{
    // Rows of several chunks and a rest, begun on every byte of a word: the display's rows are of an odd length.
    const Image_buffer bitmap = Noise({59, 3}, Color_count);
    for (const Size block : Scaler_pixel_size) {
        // An even block width gets one more column to make the row odd: 101 for blocks 1 wide, 2 *
        // 101 + 1 = 203 for blocks 2 wide. Both hold 101 whole blocks.
        Image_buffer display({101 * block.width + 1 - block.width % 2, 4 * block.height});
        const Rect screen{0, 0, display.width / block.width, display.height / block.height};
        for (const int cell_width : {1, 2, 3, 4, 5}) {
            for (int x = 0; x < 4; ++x) {
                // Without this, what the previous placement painted would remain beside the new
                // rows.
                Fill_block(display.view(), 0);
                Install_backend(display.view(), block);
                const Point corner{x - 1, 1};
                const Size cell{cell_width, 1};
                Display_block(bitmap.view(), corner, cell);

                Image_buffer expected(display.size());
                const Rect shown = Intersection(Rect_at(corner, {bitmap.width * cell.width, bitmap.height}), screen);
                for (int y = 0; y < expected.height; ++y) {
                    for (int column = 0; column < expected.width; ++column) {
                        const Point point{column / block.width, y / block.height};
                        if (!shown.contains(point)) continue;
                        expected.at(column, y) = bitmap.at((point.x - corner.x) / cell.width, point.y - corner.y);
                    }
                }
                ASSERT_EQ(display, expected)
                    << testing::PrintToString(block) << ", cell width " << cell_width << ", at " << corner.x;
            }
        }
    }
}

Size Screen_size()
{
    return Screen_bounds().size();
}

TEST(Screen_mode, Menu_factors_follow_the_setting_and_the_shape_of_the_pixels)
{
    using enum Pixel_scaler;
    // The last two cases have the same screen of 960 by 600, yet doubled pixels bring the factor
    // from 3 down to 1: the size of a pixel counts as well.
    const struct {
        int ratio;
        Size display;
        Pixel_scaler scaler;
        Size factors;
    } cases[] = {
        {0, {640, 480}, Simple, {1, 1}},   {1, {640, 482}, Simple, {2, 2}},  {1, {640, 480}, Tall, {2, 1}},
        {1, {640, 480}, Wide, {1, 2}},     {2, {320, 240}, Simple, {1, 1}},  {2, {960, 600}, Simple, {2, 2}},
        {-2, {1280, 800}, Simple, {2, 2}}, {-4, {960, 600}, Simple, {3, 3}}, {-4, {1920, 1200}, Double, {1, 1}},
    };
    const Test_user user;
    for (const auto& test : cases) {
        Config.Menu_ratio = test.ratio;
        ASSERT_TRUE(Apply_screen_mode(test.display, true, test.scaler));
        EXPECT_EQ(Menu_cell(), test.factors) << testing::PrintToString(test.display) << ", ratio " << test.ratio;
        // The menu takes 54 rows per factor at the bottom: 482 - 54 * 2 = 374 in the second case.
        EXPECT_EQ(Menu_Y, Screen_height - 54 * test.factors.height);
    }
}

TEST(Screen_mode, A_screen_too_small_for_the_scaler_falls_back_at_the_start_and_is_refused_later)
{
    // Doubled pixels would leave a screen of only 160 by 120.
    const Test_user user({.arguments = {"-mode", "320x240", "-double"}});
    EXPECT_EQ(Pixel_ratio, Pixel_scaler::Simple);
    EXPECT_FALSE(Apply_screen_mode({320, 240}, true, Pixel_scaler::Double));
    EXPECT_EQ(Screen_size(), (Size{320, 240}));
}

TEST(Screen_mode, A_mode_that_SDL_refuses_leaves_the_previous_one_working)
{
    Test_user user;
    Machine->refuses_mode = [](Size size) { return size.width > 320; };
    user.resize_display({800, 600}).click({10, 10});
    EXPECT_EQ(Screen_size(), (Size{320, 240}));
    EXPECT_EQ(user.screen_pixel({10, 10}), user.picture_pixel({10, 10}));
    EXPECT_TRUE(user.display_is_up_to_date());
    EXPECT_FALSE(Apply_screen_mode({640, 480}, true, Pixel_scaler::Double));
    EXPECT_EQ(Pixel_ratio, Pixel_scaler::Simple);
}

TEST(Screen_mode, A_new_scaler_is_installed_even_when_the_setting_already_names_it)
{
    Test_user user({.arguments = {"-mode", "640x480"}});
    user.move_to({101, 51});
    // Set ahead of the call, so code that looked for a changed setting would find nothing to do
    // and keep the old blocks.
    Pixel_ratio = Pixel_scaler::Double;
    ASSERT_TRUE(Apply_screen_mode({640, 480}, true, Pixel_ratio));
    EXPECT_EQ(Screen_size(), (Size{320, 240}));
    EXPECT_EQ(Mouse_position(), (Point{50, 25}));
    EXPECT_EQ(Video_mode[Current_resolution].size, (Size{640, 480}));
}

TEST(Screen_mode, A_window_is_enlarged_until_the_scaler_has_to_give_way)
{
    Test_user user({.arguments = {"-mode", "640x480", "-double"}});
    // Doubled pixels would make 600 a width of 300, below the 320 that the screen keeps. These 21
    // attempts pass without a message; the next one brings it, and the scaler gives way.
    for (int resize = 0; resize < 21; ++resize) user.resize_display({600, 480});
    EXPECT_EQ(Screen_size(), (Size{320, 240}));
    EXPECT_EQ(user.window_title(), "");

    user.resize_display({600, 480});
    EXPECT_EQ(user.window_title(), "Error!");
    user.press(SDLK_RETURN);
    EXPECT_EQ(Screen_size(), (Size{600, 480}));
}

TEST(Screen_mode, Margins_are_filled_and_a_resize_to_the_same_size_comes_to_rest)
{
    Test_user user({.arguments = {"-mode", "640x480", "-double"}});
    user.resize_display({641, 401}).resize_display({641, 401});
    EXPECT_EQ(Screen_size(), (Size{320, 200}));
    EXPECT_EQ(Resize_width, 0);

    Fill_screen_margins(77);
    // Column 640 and row 400 are left over after doubling 320 by 200. (639, 399) is the last pixel
    // of the screen itself and must not be filled.
    EXPECT_EQ(Pixels_of(*Screen_SDL).at(640, 0), 77);
    EXPECT_EQ(Pixels_of(*Screen_SDL).at(0, 400), 77);
    EXPECT_NE(Pixels_of(*Screen_SDL).at(639, 399), 77);
}

TEST(Screen_updates, Marks_are_sent_once_as_one_rectangle_and_one_status_strip)
{
    Test_user user;
    // Counted before the wait, so neither an idle second nor a mark at x = 400, off the screen,
    // may send anything.
    const int before = user.display_update_count();
    user.wait(1000);
    Add_dirty_rectangle({400, 10, 5, 5});
    Flush_screen_updates();
    EXPECT_EQ(user.display_update_count(), before);

    for (const Rect area : {Rect{-5, -5, 20, 20}, Rect{300, 100, 90, 9}}) {
        Block(area, 5);
        Add_dirty_rectangle(area);
    }
    Block(Status_line_area(3, 2), 5);
    Add_dirty_status_range(3, 2);
    Flush_screen_updates();
    Flush_screen_updates();
    // The two areas make one rectangle and the status line a strip of its own. The second flush
    // finds no marks left.
    EXPECT_EQ(user.display_update_count(), before + 2);
    EXPECT_TRUE(user.display_is_up_to_date());
}

}  // namespace
