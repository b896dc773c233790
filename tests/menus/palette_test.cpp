/*
 * Checks the palette work at two levels. The first tests call the operations on a Palette directly
 * and compare with colours worked out by hand; the rest drive the palette editor, the histogram
 * and the options window through Test_user. These work on globals such as Main_palette and
 * Fore_color, so tests often set entries before opening the editor with 'p'. The same key also
 * closes it and keeps the changes, which the history then takes back in one step.
 */
#include "core/color/levels.h"
#include "core/input/keys.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "menus/palette/histogram_window.h"
#include "menus/palette/palette_operations.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Blue{0, 0, 255};

constexpr Rgb Gray(int level)
{
    return Make_rgb(level, level, level);
}

template <typename T, std::size_t Count>
std::vector<T> Slice(const std::array<T, Count>& table, int first, std::size_t count)
{
    return {table.begin() + first, table.begin() + first + count};
}

TEST(Palette_operations, Give_the_colours_worked_out_by_hand)
{
    // Static, because the lambdas must read it without a capture: just those convert to the plain
    // function pointer `edit`.
    static constexpr Color first_three[] = {0, 1, 2};
    // Fits into 32 bits, but twice the value does not, so the merge has to sum in something wider.
    constexpr std::uint32_t many = 4'000'000'000;
    const struct {
        const char* what;
        Palette before;
        void (*edit)(Palette&);
        std::vector<Rgb> after;
    } cases[] = {
        {"merge",
         {Black, Gray(100), Gray(200), Red},
         [](auto& p) {
             // The counts are weights: (0 + 100 + 2 * 200) / 4 = 125. In the next case the counts
             // are zero and the plain mean, 100, is taken.
             Merge_colors(p, {1, 1, 2}, first_three);
         },
         {Gray(125), Gray(125), Gray(125), Red}},
        {"merge unused", {Black, Gray(100), Gray(200)}, [](auto& p) { Merge_colors(p, {}, first_three); }, {Gray(100)}},
        {"merge huge",
         {Black, Gray(100), Gray(200)},
         [](auto& p) {
             Merge_colors(p, {0, many, many}, first_three);
         },
         {Gray(150)}},
        {"gray",
         {Red, Green, Blue},
         [](auto& p) {
             // Grey follows perceived brightness: red gives 0.299 * 255, about 76, and green 0.587
             // * 255, about 150.
             Gray_colors(p, {0, 1});
         },
         {Gray(76), Gray(150), Blue}},
        {"negate", {Rgb{1, 2, 3}, Red}, [](auto& p) { Negate_colors(p, {0}); }, {{254, 253, 252}, Red}},
        {"spread",
         {Red, Black, Black, Black, Blue},
         [](auto& p) {
             // The range may be given backwards. The steps 255 * i / 4 are cut to 63, 127 and 191;
             // blue rises by them and red falls, which gives 192, 128 and 64.
             Spread_colors(p, {4, 0});
         },
         {Red, {192, 0, 63}, {128, 0, 127}, {64, 0, 191}, Blue}},
        {"zap",
         {White, Red, Green, Blue, Blue},
         [](auto& p) {
             // Colours 1 and 2 are repeated over the entries with no pixels, their own included,
             // so they must be read before entry 1 is overwritten. Entry 4 is used and stays.
             Zap_unused_colors(p, {0, 0, 0, 0, 9}, {1, 2});
         },
         {Red, Green, Red, Green, Blue}},
        {"shift",
         {Rgb{250, 10, 7}},
         [](auto& p) {
             Shift_colors_rgb(p, {0}, {20, -20, 1});
         },
         {{255, 0, 8}}},
        {"darken",
         {Gray(200)},
         [](auto& p) {
             // Lightness moves by a share of the way left: 51 is a fifth of 255, so 200 loses a
             // fifth of itself. Lightening, in the next case, goes a fifth of the way to white:
             // 155 + 100 / 5 = 175.
             Shift_colors_hsl(p, {0}, {0, 0, -51});
         },
         {Gray(160)}},
        {"lighten",
         {Gray(155)},
         [](auto& p) {
             Shift_colors_hsl(p, {0}, {0, 0, 51});
         },
         {Gray(175)}},
        {"saturate beside a colour",
         {Gray(127), Red},
         [](auto& p) {
             // With a real colour in the range, the grey is not tinted.
             Shift_colors_hsl(p, {0, 1}, {85, 255, 0});
         },
         {Gray(127)}},
        {"sort by lightness",
         {Blue, Red, White, Green},
         [](auto& p) {
             Color_counts usage{};
             // Red and blue are equally light in HSL, so the order must come from perceived
             // brightness.
             Sort_colors(p, usage, {0, 3}, Sort_order::Lightness);
         },
         {White, Green, Red, Blue}},
        {"sort by hue",
         {Blue, Rgb{99, 0, 0}, Black, Green, Red, White},
         [](auto& p) {
             // Greys come first, from light to dark, then the hues, with the lighter red before
             // the darker.
             Color_counts usage{};
             Sort_colors(p, usage, {0, 5}, Sort_order::Hue_and_lightness);
         },
         {White, Black, Red, {99, 0, 0}, Green, Blue}},
    };
    for (const auto& test : cases) {
        Palette palette = test.before;
        test.edit(palette);
        EXPECT_THAT(Slice(palette, 0, test.after.size()), ElementsAreArray(test.after)) << test.what;
    }

    Palette grays{Gray(127)};
    // -171 wraps round the circle to about 85, a third of the way, which is green.
    Shift_colors_hsl(grays, {0, 1}, {-171, 255, 0});
    EXPECT_GT(grays[0].green, grays[0].red + 200) << "Greys alone are tinted, and the hue wraps round.";
}

TEST(Palette_operations, Reduce_merges_the_nearest_colours_but_never_the_transparent_one)
{
    const Palette colors{Red, Gray(10), Gray(20), Gray(30), Gray(10), White};
    // Equal colours merge even far below the limit. In "the rarer pair" 10, 20 and 30 lie equally
    // far apart, so the less used two merge, weighted: (20 + 3 * 30) / 4 = 27. The transparent 4
    // does not merge with its twin 1, so 10 and 30 become 20 instead; when unused, it is kept in
    // addition to the limit. The Black at the end shows that the entry behind is cleared.
    const struct {
        const char* what;
        Color_counts usage;
        int limit;
        std::optional<Color> transparent;
        std::vector<Rgb> palette;
        std::vector<int> entries;  ///< Of the used colours.
    } cases[] = {
        {"equal ones", {0, 1, 1, 0, 1}, 256, {}, {Gray(10), Gray(20), Black}, {0, 1, 0}},
        {"the rarer pair", {0, 9, 1, 3}, 2, {}, {Gray(10), Gray(27), Black}, {0, 1, 1}},
        {"huge counts", {0, 0, 4'000'000'000, 4'000'000'000, 0, 1}, 2, {}, {Gray(25), White, Black}, {0, 0, 1}},
        {"one colour", {0, 0, 0, 0, 0, 5}, 2, {}, {White, Black}, {0}},
        {"one colour twice", {0, 1, 0, 0, 1}, 2, {}, {Gray(10), Black}, {0, 0}},
        {"transparent twin", {0, 1, 0, 1, 1}, 2, 4, {Gray(20), Gray(10), Black}, {0, 0, 1}},
        {"transparent unused", {0, 1, 1}, 2, 0, {Gray(10), Gray(20), Red, Black}, {0, 1}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Palette palette = colors;
        Color_counts usage = test.usage;
        const Color_table table = Reduce_palette_colors(palette, usage, test.limit, test.transparent);

        std::vector<int> entries;
        for (const Color color : Identity_table()) {
            if (test.usage[color] > 0) entries.push_back(table[color]);
        }
        EXPECT_EQ(entries, test.entries);
        EXPECT_THAT(Slice(palette, 0, test.palette.size()), ElementsAreArray(test.palette));
        if (test.transparent) {
            EXPECT_EQ(palette[table[*test.transparent]], colors[*test.transparent]);
        }
    }
}

TEST(Palette_operations, Safety_colours_take_the_least_used_entries_and_keep_clear_of_the_transparent_one)
{
    Palette palette;
    palette.fill(Blue);
    palette[3] = palette[5] = Red;
    palette[9] = {200, 0, 0};
    Color_counts usage;
    usage.fill(50);
    usage[3] = usage[100] = usage[200] = usage[254] = 0;
    usage[5] = 1;

    // 3 is unused but transparent, so it is passed over, and the four go to 5, 100, 200 and 254 in
    // ascending order. The pixels of 5 move to the near red at 9, since the exact match at 3 would
    // make them transparent.
    const Color_table table = Place_safety_colors(palette, usage, {Black, Gray(85), Gray(170), White}, 3);
    EXPECT_THAT((std::array{palette[3], palette[5], palette[100], palette[200], palette[254]}),
                ElementsAre(Red, Black, Gray(85), Gray(170), White));
    EXPECT_EQ(table[3], 3);
    EXPECT_EQ(table[5], 9);
}

enum Control { Reduce = 11, Sort = 23, Hex = 24 };

/// Colours 40 to 44 on 1 to 5 pixels in the top rows, which the editor leaves in sight.
void Paint_sample()
{
    // Row r gets r + 1 pixels of colour 40 + r, so the five colours have five different counts.
    for (int row = 0; row < 5; ++row)
        Fill_block(Current_layer().part({0, row, row + 1, 1}), static_cast<Color>(40 + row));
    Rebuild_main_visible_image();
}

std::vector<Rgb> Look_of_picture()
{
    std::vector<Rgb> look;
    for (const Color color : Main_visible_image.pixels) look.push_back(Main_palette[color]);
    return look;
}

TEST(Palette_editor, OK_is_one_undo_step_and_Cancel_none)
{
    Test_user user;
    const Palette before = Main_palette;
    user.press('p').click_label("OK");
    user.press('p').drag_colors({0, 255}).click_label("Neg").click_label("Cancel");
    EXPECT_EQ(Main_palette, before);
    EXPECT_EQ(Main_backups.page_count(), 1);
    EXPECT_TRUE(user.screen_equals_redraw());

    // a0f is short for aa00ff, which Neg turns into {0x55, 255, 0}; the five digits are refused.
    // The drag runs from 21 back to 20, which makes 21 the fore colour.
    user.press('p').drag_colors({21, 20}).fill_in(Hex, "a0f").fill_in(Hex, "12345");
    // In the editor 'u' switches between undo and redo: three presses leave Gray undone and Neg in
    // place.
    user.click_label("Neg").click_label("Gray").press('u').press('u').press('u');
    EXPECT_TRUE(user.display_is_up_to_date());
    user.press('p');
    EXPECT_THAT(Slice(Main_palette, 19, 4), ElementsAre(before[19], Rgb{0x55, 255, 0}, Rgb{0x55, 255, 0}, before[22]));
    EXPECT_EQ(Fore_color, 21);
    EXPECT_FALSE(Buttons_Pool[Menu_button_id::Palette_editor].pressed);
    EXPECT_TRUE(user.screen_equals_redraw());
    user.press('u');
    EXPECT_EQ(Main_palette, before);
}

TEST(Palette_editor, Sliders_set_one_colour_and_shift_a_range_from_where_it_was)
{
    Test_user user;
    Main_palette[20] = {250, 10, 10};
    Main_palette[21] = {100, 10, 10};
    Main_palette[22] = Main_palette[23] = Gray(50);
    const Point red_top = {188, 91};
    user.press('p').click_color(22).click_in_window(red_top);
    user.drag_colors({20, 21}).click_in_window(red_top).press('u');
    // The shift counts from the colours as they were: 8 up and 6 down is +2, so 250 gives 252.
    // Clamping at each step would give 249.
    for (int step = 0; step < 8; ++step) user.press(SDLK_KP_PLUS);
    for (int step = 0; step < 6; ++step) user.press(SDLK_KP_MINUS);
    user.click_color(23).press('h').press(SDLK_KP_PLUS).click_in_window({242, 84}).press('p');
    EXPECT_THAT(Slice(Main_palette, 20, 4),
                ElementsAre(Rgb{252, 12, 12}, Rgb{102, 12, 12}, Rgb{255, 50, 50}, Gray(51)));

    Choose_RGB_levels(4);
    // Four levels allow 0, 85, 170 and 255, so one press takes 50 to 85.
    user.press('p').press('h').click_color(22).press(SDLK_KP_PLUS).press('p');
    EXPECT_EQ(Main_palette[22], (Rgb{255, 85, 85}));
}

TEST(Palette_editor, One_undo_takes_back_a_run_of_the_sliders_until_a_new_selection_or_change_ends_it)
{
    Test_user user;
    Current_layer().pixels[0] = 7;
    Rebuild_main_visible_image();
    constexpr int before = 100, slid = 255;
    // Each act falls between two moves of the red slider. If the run goes on, one undo takes back
    // both moves, to 100; if it has ended, just the second, to 255. The valid hex value replaces
    // 255 with 200, so the undo returns there.
    const struct {
        const char* what;
        std::function<void()> act;
        int red_after_undo;  ///< Of colour 0, which the sliders first take from `before` to `slid`.
    } cases[] = {
        {"undo", [&] { user.press('u'); }, slid},
        {"hex of 5 digits", [&] { user.fill_in(Hex, "12345"); }, before},
        {"used marks", [&] { user.click_label("Used"); }, before},
        {"back colour", [&] { user.press(Shortcut_id::Next_back_color); }, before},
        {"next fore colour", [&] { user.press(Shortcut_id::Next_fore_color); }, before},
        {"pipette on the same colour",
         [&] {
             user.press(',').click({5, 5});
         },
         before},
        {"pipette",
         [&] {
             user.press(',').click({0, 0});
         },
         slid},
        {"click", [&] { user.click_color(1); }, slid},
        {"drag",
         [&] {
             user.drag_colors({0, 3});
         },
         slid},
        {"other view", [&] { user.press('h').press('h'); }, slid},
        {"histogram",
         [&] {
             user.click_label("Histo").click_in_window({10, 120});
         },
         slid},
        {"hex", [&] { user.fill_in(Hex, "c80a0a"); }, 0xc8},
        {"paste", [&] { user.press(Ctrl_modifier | 'v'); }, slid},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Main_palette[0] = {before, 10, 10};
        // Colour 1 is clicked first so that 0 is a new selection and starts a new run.
        user.press('p').click_color(1).click_color(0).click_in_window({188, 91});
        each.act();
        user.click_in_window({188, 160}).press('u').press('p');
        EXPECT_EQ(Main_palette[0].red, each.red_after_undo);
    }
}

TEST(Palette_editor, Colours_go_to_a_picked_place_as_far_as_they_fit)
{
    Test_user user;
    const Palette before = Main_palette;
    user.press('p').drag_colors({40, 43}).press(Ctrl_modifier | 'c');
    // The ranges overlap: 40 to 43 go to 42 to 45, and the displaced 44 and 45 move to 40 and 41.
    // The selection follows its colours, so the copy to 254 starts with the old 40 and ends after
    // two, at 255.
    user.click_label("Swap").press(Platform_cancel_key).click_label("Swap").click_color(42);
    user.click_label("Copy").click_color(254);
    EXPECT_EQ(user.text_in_window({111, 69}, 3), "254");
    user.click_color(100).click_label("Merge").click_color(102);
    // The right drag picks the paste entry of a popup. The clipboard still holds the four colours
    // copied before the swap.
    user.click_color(60)
        .drag(user.position_of_color(60), user.position_of_color(60) + Point{10, -5}, Right_button)
        .click_color(7, Right_button)
        .press('p');

    EXPECT_THAT(Slice(Main_palette, 40, 4), ElementsAre(before[44], before[45], before[40], before[41]));
    EXPECT_EQ(Slice(Main_palette, 254, 2), Slice(before, 40, 2));
    EXPECT_EQ(Slice(Main_palette, 60, 4), Slice(before, 40, 4));
    EXPECT_THAT(Slice(Main_palette, 101, 2), ElementsAre(before[101], Main_palette[100]));
    EXPECT_EQ(Back_color, 7);
}

TEST(Palette_editor, Remapping_keeps_the_look_of_the_picture_and_Cancel_brings_its_pixels_back)
{
    Test_user user;
    Paint_sample();
    user.click(Menu_button_id::Layer_add).click({8, 8});
    // Each operation must move pixels as well as colours, as the loop checks that the indices
    // differ while the look is the same.
    const std::function<void()> operations[] = {
        [&] {
            user.drag_colors({40, 42}).click_label("X-Swap").click_color(0);
        },
        [&] {
            user.drag_colors({0, 60}).click_label("X-Invert").press('u');
        },
        [&] { user.choose(Sort, "Hue/Light").choose(Sort, "Lightness"); },
        [&] { user.choose(Reduce, "to uniques").press(SDLK_BACKSPACE); },
    };
    const std::vector<Rgb> look = Look_of_picture();
    const Image_buffer pixels = user.picture();
    const Palette palette = Main_palette;
    for (const auto& operation : operations) {
        for (const char* answer : {"Cancel", "OK"}) {
            SCOPED_TRACE(testing::Message() << &operation - operations << answer);
            user.press('p');
            operation();
            EXPECT_EQ(user.screen_pixel({0, 0}), user.picture_pixel({0, 0}));
            user.click_label(answer);
            if (answer == std::string("Cancel")) {
                EXPECT_TRUE(user.picture() == pixels && Main_palette == palette);
                // Cancel leaves the result in the history as a redo step, so the checks below
                // serve both answers.
                user.click(Menu_button_id::Undo, Right_button);
            }
            Rebuild_main_visible_image();
            EXPECT_NE(user.picture(), pixels);
            EXPECT_TRUE(Look_of_picture() == look);
            EXPECT_TRUE(user.screen_equals_redraw());
            user.press('u');
            ASSERT_TRUE(user.picture() == pixels && Main_palette == palette);
        }
    }
}

TEST(Palette_editor, Reduce_asks_for_another_count_and_leaves_colours_for_the_interface)
{
    Test_user user({.settings = {{"Safety_colors", "yes"}}});
    Paint_sample();
    user.press('p').choose(Reduce, "Other").fill_in(1, "300");
    // Six are in use: 40 to 44 and the background.
    EXPECT_EQ(user.text_in_window({258, 49}, 3), "  6");
    EXPECT_EQ(Main_backups.page_count(), 1);
    user.choose(Reduce, "Other").fill_in(1, "3");
    EXPECT_EQ(user.text_in_window({258, 49}, 3), "  3");
    user.press('p');
    // Covers 3 to 251; the last four entries are left for the interface's colours.
    EXPECT_THAT(Slice(Main_palette, 3, 249), Each(Black));
    EXPECT_NE(Main_palette[255], Black);

    const Rgb fore = Main_palette[Fore_color];
    user.press('p').click_label("Neg").choose(Reduce, "Other").press(Platform_cancel_key).press('u').press('p');
    EXPECT_EQ(Main_palette[Fore_color], Make_rgb(255 - fore.red, 255 - fore.green, 255 - fore.blue));
}

TEST(Palette_editor, Short_of_memory_no_pixel_moves_but_the_colours_are_still_kept)
{
    Test_user user;
    Paint_sample();
    const Image_buffer pixels = user.picture();
    const Palette before = Main_palette;
    Main_palette[40] = Red;
    user.press('p').drag_colors({40, 41});
    // One too small for a picture, so the editor can't copy the pixels. The remap is refused with
    // a flash, while negating needs the palette only.
    Machine->largest_allocation = pixels.size().area() - 1;
    user.press('v');
    EXPECT_TRUE(user.flashed());
    user.press('n').press(SDLK_RETURN);
    EXPECT_FALSE(user.flashed());
    Machine->largest_allocation = SIZE_MAX;
    EXPECT_EQ(Main_palette[40], (Rgb{0, 255, 255}));
    EXPECT_EQ(user.picture(), pixels);
    user.press('u');
    EXPECT_THAT(Slice(Main_palette, 40, 2), ElementsAre(Red, before[41]));
}

TEST(Palette_editor, The_fore_and_back_colours_follow_the_keys_and_the_picture)
{
    Test_user user;
    Fill_block(Current_layer(), 90);
    Paint_sample();
    user.press('p').click_color(0).press(Shortcut_id::Previous_fore_color).press(Shortcut_id::Next_back_color);
    // The plus signs make ints of the colours, so that a failure prints numbers. From 0 the fore
    // colour wraps round to 255.
    EXPECT_EQ(std::pair(+Fore_color, +Back_color), std::pair(255, 1));

    user.drag_colors({7, 9}).press(Shortcut_id::Next_fore_color);
    EXPECT_EQ(Fore_color, 7) << "A range stays where it is.";

    user.press(Button_shortcut(Menu_button_id::Colorpicker)).click({0, 2}).press(',').click({0, 3}, Right_button);
    EXPECT_EQ(user.text_in_window({111, 69}, 7), " 42    ");
    EXPECT_EQ(Back_color, 43);

    // In this corner the clipboard's popup has to open under the pointer.
    user.click({300, 14}, Right_button);
    EXPECT_EQ(Back_color, 90);

    const auto is_marked = [&](Color color) {
        return user.screen_pixel(user.position_of_color(color) + Point{5, 0}) == MC_White;
    };
    // 42 is still selected, so the swap moves its pixels to 50 and the marks must follow.
    user.click_label("Used").click_label("X-Swap").click_color(50);
    EXPECT_THAT((std::array{is_marked(41), is_marked(42), is_marked(50)}), ElementsAre(true, false, true));
}

TEST(Histogram_window, Has_a_bar_for_each_colour_and_selects_the_one_that_is_clicked)
{
    Test_user user;
    Paint_sample();
    user.press('p').drag_colors({50, 60}).click_label("Histo");
    EXPECT_TRUE(user.sees("All these colors are unused!"));
    user.click_label("OK").drag_colors({40, 44}).click_label("Histo");

    // Five bars share 256 columns, 51 each, from x = 3 on. The largest count, 5, is 100 pixels
    // high, so the 2 pixels of colour 41 give 40.
    const Point top_of_second_bar = user.position_in_window({3 + 51, 127 - 40});
    EXPECT_EQ(user.screen_pixel(top_of_second_bar), 41);
    EXPECT_NE(user.screen_pixel(top_of_second_bar - Point{0, 1}), 41);
    user.move_to(top_of_second_bar);
    EXPECT_EQ(user.text_in_window({110, 17}, 11), "          2");
    user.click(top_of_second_bar);
    EXPECT_EQ(user.text_in_window({111, 69}, 7), " 41    ");

    // Half of the largest count must give half the height, 50, although multiplying such counts in
    // 32 bits would overflow.
    static constexpr Color_counts huge{4'000'000'000, 0, 0, 0, 2'000'000'000};
    user.run([] { Show_color_histogram_window({0}, huge); });
    EXPECT_EQ(user.screen_pixel(user.position_in_window({220, 127 - 50})), 4);
    EXPECT_EQ(user.screen_pixel(user.position_in_window({220, 126 - 50})), MC_Black);
}

TEST(Palette_options, Apply_on_the_way_to_another_window_but_not_on_Cancel)
{
    Test_user user;
    Config.Palette_cells_X = 1;
    Main_palette[9] = Gray(100);
    const Config_record before = Config;
    const auto edit = [&] {
        user.click(Menu_button_id::Palette_editor, Right_button).click_in_window({75, 77}).click_control(8);
        user.type("xwwwwwwww").click_in_window({142, 63});
    };
    edit();
    user.click_label("Cancel");
    EXPECT_TRUE(Config == before);
    EXPECT_EQ(Main_palette[9], Gray(100));

    edit();
    // 'b' leads to another window and applies the options on the way; cancelling that window must
    // not take them back.
    user.press('b');
    EXPECT_EQ(user.window_title().substr(0, 10), "Tag colors");
    user.press(Platform_cancel_key);
    EXPECT_EQ(Config.Palette_cells_X, 1);
    EXPECT_EQ(Menu_cells_Y, before.Palette_cells_Y + 1);
    EXPECT_NE(Config.Palette_vertical, before.Palette_vertical);
    EXPECT_EQ(Current_RGB_levels(), 3);
    // Three levels are 0, 128 and 255, and 100 is nearest to 128.
    EXPECT_EQ(Main_palette[9], Gray(128));
    EXPECT_TRUE(user.screen_equals_redraw());

    user.click(Menu_button_id::Palette_editor, Right_button).press('s').click_label("OK");
    EXPECT_FALSE(Shade_mode);
}

}  // namespace
