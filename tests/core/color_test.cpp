/*
 * Checks the colour arithmetic: conversion between RGB and HSL, rounding to a chosen number of
 * levels, search for the closest palette entry, and the tables that shift a colour along a shade.
 * The searches and tables work on global state, so a test first fills the palette, the exclusions
 * or the ramp, and then calls the function. Expected values are worked out by hand and pin down
 * ties and range ends.
 */
#include "core/color/conversions.h"
#include "core/color/levels.h"
#include "core/color/matching.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using testing::ElementsAre;

namespace {

TEST(Hsl, The_primaries_and_a_grey_have_their_known_values)
{
    const std::pair<Rgb, Hsl> cases[] = {
        {{255, 0, 0}, {0, 255, 127}},     {{0, 255, 0}, {85, 255, 127}},  {{0, 0, 255}, {170, 255, 127}},
        {{255, 0, 255}, {212, 255, 127}}, {{255, 255, 255}, {0, 0, 255}},
    };
    for (const auto& [rgb, hsl] : cases) EXPECT_EQ(Convert_rgb_to_hsl(rgb), hsl) << testing::PrintToString(rgb);
}

TEST(Hsl, A_round_trip_loses_only_what_the_truncated_hue_does)
{
    // Multiplying by 17 spreads the digits 0 to 15 evenly over 0 to 255. For i = 291 the
    // components are 51, 34 and 17.
    for (int i = 0; i < 16 * 16 * 16; ++i) {
        const Rgb rgb = Make_rgb(i % 16 * 17, i / 16 % 16 * 17, i / 256 * 17);
        const Rgb back = Convert_hsl_to_rgb(Convert_rgb_to_hsl(rgb));
        const int error = std::max({abs(back.red - rgb.red), abs(back.green - rgb.green), abs(back.blue - rgb.blue)});
        ASSERT_LE(error, 9) << testing::PrintToString(rgb);
    }
}

TEST(RGB_levels, Rounding_gives_that_many_levels_and_never_moves_a_level)
{
    for (int levels = Min_RGB_levels; levels <= Max_RGB_levels; ++levels) {
        Choose_RGB_levels(levels);
        std::set<int> values;
        for (int component = 0; component <= 255; ++component) values.insert(Round_to_RGB_levels(component));

        ASSERT_EQ(values.size(), levels);
        ASSERT_TRUE(values.contains(0) && values.contains(255)) << levels;
        // A level that moved when rounded again would let a picture drift each time it is
        // processed.
        for (const int value : values) ASSERT_EQ(Round_to_RGB_levels(value), value) << levels;
    }
}

TEST(RGB_levels, A_component_goes_to_the_nearest_of_a_few_levels)
{
    Choose_RGB_levels(4);
    // This call must leave the four levels of the previous one in force. The expected answers are
    // multiples of 85, which is 255 / 3.
    Choose_RGB_levels(257);
    EXPECT_EQ(Round_to_RGB_levels(Rgb{52, 53, 223}), (Rgb{0, 85, 255}));
}

TEST(Closest_colour, Takes_the_first_of_equals_and_honours_exclusions)
{
    Main_palette.fill({255, 255, 255});
    Main_palette[3] = Main_palette[4] = {100, 0, 0};
    Main_palette[5] = {120, 0, 0};
    const Rgb target{101, 0, 0};
    const auto answers = [&] {
        return std::array{Closest_color_any(target), Closest_color_not_excluded(target),
                          Closest_color_perceptual(target), Closest_color_perceptual_except(target, 4)};
    };

    EXPECT_THAT(answers(), ElementsAre(3, 3, 3, 3));
    Exclude_color[3] = true;
    // The first search ignores exclusions and keeps 3. The others move on to its twin, 4, except
    // the last, which is barred from 4 and takes 5.
    EXPECT_THAT(answers(), ElementsAre(3, 4, 4, 5));
    Exclude_color.fill(true);
    // With every entry excluded, the searches that honour exclusions fall back on 0.
    EXPECT_THAT(answers(), ElementsAre(3, 0, 0, 0));
}

TEST(Closest_colour, An_error_in_green_weighs_more_than_one_in_blue)
{
    Main_palette.fill({255, 255, 255});
    // Entry 1 is 20 away in green and entry 2 is 23 away in blue, so an unweighted distance would
    // choose entry 1.
    Main_palette[1] = {100, 120, 100};
    Main_palette[2] = {100, 100, 123};
    EXPECT_EQ(Closest_color_any({100, 100, 100}), 2);
    EXPECT_EQ(Closest_color_perceptual({100, 100, 100}), 2);
}

TEST(Shade_tables, A_step_stays_inside_its_run)
{
    Shade_ramp shade{.step = 2};
    shade.cells.fill(Blank_shade_cell);
    // The disabled cell splits the ramp into the runs 10 to 12 and 20 to 21, and maps to itself.
    std::ranges::copy(std::array<Shade_cell, 6>{10, 11, 12, 13 | Disabled_shade_cell, 20, 21}, shade.cells.begin());
    const auto images = [&](Shade_overflow mode, const Color_table& table) {
        shade.mode = mode;
        Build_shade_lookup_tables(shade);
        return std::array{table[10], table[11], table[12], table[13], table[20]};
    };

    EXPECT_THAT(images(Shade_overflow::Normal, Shade_table_left), ElementsAre(12, 12, 12, 13, 21));
    EXPECT_THAT(images(Shade_overflow::Normal, Shade_table_right), ElementsAre(10, 10, 10, 13, 20));
    // Two steps on from 11 wrap round to 10, and in the run of two cells 20 comes back to itself.
    EXPECT_THAT(images(Shade_overflow::Loop, Shade_table_left), ElementsAre(12, 10, 11, 13, 20));
    // A step that does not fit leaves the colour alone: 10 reaches 12, but 11 stays.
    EXPECT_THAT(images(Shade_overflow::No_saturation, Shade_table_left), ElementsAre(12, 11, 12, 13, 20));
}

}  // namespace
