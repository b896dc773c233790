/*
 * Checks how skin and font images are parsed, how menu colors are chosen from a palette, how the
 * screen is repainted after they change, and how color cycling turns the display's palette. The
 * parser tests paint a small synthetic sheet, spoil one spot of it and read the parsed skin or
 * Gui_loading_error_message. The menu color tests select a skin made from that same sheet, then
 * call Choose_menu_colors and look at the MC_ globals it sets. Repainting and cycling need a
 * Test_user, because they work on the real screen.
 */
#include "core/color/levels.h"
#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/surface.h"
#include "screen/color_cycling.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/menu/bars.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/window.h"
#include "support/printers.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

Surface New_image(Size size, Color fill, int depth = 8)
{
    Surface image(SDL_CreateRGBSurface(SDL_SWSURFACE, size.width, size.height, depth, 0, 0, 0, 0));
    Fill_block(Pixels_of(*image), fill);
    return image;
}

/// A valid sheet whose objects are all dark or transparent, with no room between those of a row.
struct Sheet {
    // Numbering starts at 10 so that the detected colors differ from plain indices such as 0.
    // Neutral, 15, is not among the five squares and marks the space between objects.
    enum : Color { Black = 10, Dark, Light, White, Transparent, Neutral };
    // The blocks leave Neutral rows between them: the menu fills rows 7 to 158, the cursors 170 to
    // 294, the sieves 300 to 315, and both fonts 319 to 478.
    static constexpr int menu_y = 7, cursors_y = 170, sieves_y = 300, title_y = 447;

    explicit Sheet(Size size = {440, 480}) : image(New_image(size, Neutral))
    {
        // Five squares, 3 wide and 5 high, in colors 10 to 14 tell the parser which colors the
        // sheet uses.
        for (int square = 0; square < 5; ++square) fill({square * 3, 0, 3, 5}, Black + square);
        fill({0, menu_y, 430, 35 + 10 + 9 + 35 + 10 + 9 + 14 + 3 * 10}, Dark);
        fill({0, cursors_y, 430, 29 + 16 + 16 + 8 + 56}, Transparent);
        fill({0, sieves_y, 430, 16}, Transparent);
        fill({0, title_y - 128, 430, 128 + 32}, Dark);
    }

    // It can be const because it changes the surface's pixels and not the member. The area is
    // clipped, since some sheets are deliberately too small for their objects, and an empty area
    // is skipped, so {} spoils nothing.
    void fill(Rect area, Color color) const
    {
        area = Intersection(area, Pixels_of(*image).bounds());
        if (!area.empty()) Fill_block(Pixels_of(*image).part(area), color);
    }

    Surface image;
};

TEST(Skin_parser, Finds_hot_spots_sieve_bits_and_the_quarters_of_title_characters)
{
    const Sheet sheet;
    // The second cursor's 29 by 29 cell starts at x = 29. Its drawn pixels, (3, 9) and (8, 5),
    // give the sprite the corner (3, 5). The hot spot is the cell's middle (14, 14) counted from
    // there, (11, 9), and the white pixel moves to (5, 0).
    sheet.fill({29 + 3, Sheet::cursors_y + 9, 1, 1}, Sheet::Light);
    sheet.fill({29 + 8, Sheet::cursors_y + 5, 1, 1}, Sheet::White);
    // In row 2 of the second sieve the columns 0, 1 and 15 are white. Column 0 is the lowest bit,
    // so the word is 1 + 2 + 0x8000 = 0x8003.
    sheet.fill({16, Sheet::sieves_y + 2, 2, 1}, Sheet::White);
    sheet.fill({31, Sheet::sieves_y + 2, 1, 1}, Sheet::White);
    // Title characters are 12 by 16 with 32 to a row, so this pixel (7, 9) in row 1 and column 1
    // belongs to character 33.
    sheet.fill({12 + 7, Sheet::title_y + 16 + 9, 1, 1}, Sheet::White);

    const auto skin = Parse_gui_skin_image(*sheet.image);
    ASSERT_TRUE(skin) << Gui_loading_error_message;
    EXPECT_THAT(skin->Shade_color, ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(skin->Cursor_sprite[Cursor_sprite_id::Arrow].hotspot, (Point{0, 0}));
    EXPECT_EQ(skin->Cursor_sprite[Cursor_sprite_id::Drawing].hotspot, (Point{11, 9}));
    EXPECT_EQ(skin->Cursor_sprite[Cursor_sprite_id::Drawing].sprite.at(5, 0), Sheet::White);
    EXPECT_EQ(skin->Sieve_pattern[1][2], 0x8003);
    EXPECT_EQ(skin->Help_font_title[33].at(7, 9), Sheet::White);
}

TEST(Skin_parser, Reports_the_first_fault)
{
    // With an empty spoilt area the size itself is the fault. An object that ends exactly at the
    // image's edge is refused too: the squares need more than 15 columns and the preview more than
    // 254 + 173 = 427.
    const struct {
        Size size;
        Rect spoilt;
        Color color;
        const char* message;
    } cases[] = {
        {{15, 480}, {}, 0, "should start with 5 consecutive squares"},
        {{440, 4}, {}, 0, "should start with 5 consecutive squares"},
        {{427, 480}, {}, 0, "at 254,7 for a 16*173 object (preview) but it doesn't fit the image.\n"},
        {{440, 165}, {}, 0, "down from 0,159 for a 'mouse cursor', and reached the end of the image\n"},
        {{440, 480}, {254, 7, 186, 1}, Sheet::Neutral, "right from 254,7 for a 'preview', and reached the edege"},
        {{440, 480},
         {5, 8, 1, 1},
         Sheet::Transparent,
         "(menu) but at 5,8 a pixel was found with color 14 which isn't one of the GUI colors (which were detected as "
         "10,11,12,13.\n"},
        {{440, 480}, {1, 171, 1, 1}, 99, "mouse colors (which were detected as 10,11,12,13,14.\n"},
        {{440, 480}, {1, 301, 1, 1}, Sheet::Dark, "brush colors (which were detected as 13 on 14.\n"},
    };
    // The message has to come from the first fault met, so a case must not contain an earlier one.
    for (const auto& test : cases) {
        const Sheet sheet(test.size);
        sheet.fill(test.spoilt, test.color);
        EXPECT_FALSE(Parse_gui_skin_image(*sheet.image));
        EXPECT_THAT(Gui_loading_error_message, testing::HasSubstr(test.message));
    }
    EXPECT_FALSE(Parse_gui_skin_image(*New_image({440, 480}, 0, 32)));
    EXPECT_EQ(Gui_loading_error_message, "Not a 8-bit image");
}

TEST(Font_parser, Takes_any_layout_of_256_cells_in_two_colors)
{
    // Two cells to a row and 128 rows make 256 cells. The pixel (11, 18) is in row 2 and column 1,
    // which is character 2 * 2 + 1 = 5, at (3, 2).
    const Surface narrow = New_image({16, 1024}, 0);
    Pixels_of(*narrow).at(8 + 3, 16 + 2) = 1;
    const auto font = Parse_gui_font_image(*narrow);
    ASSERT_TRUE(font);
    EXPECT_EQ((*font)[5].at(3, 2), 1);

    const auto fault_of = [](Size size, Color fill) {
        return Parse_gui_font_image(*New_image(size, fill)) ? "" : Gui_loading_error_message;
    };
    EXPECT_THAT(fault_of({20, 1024}, 0), testing::HasSubstr("not a multiple of 8"));
    // 24 by 683 has 3 columns and 85 whole rows, 255 cells and so one too few. 128 by 128 has
    // exactly 256, which leaves the color 2 as its only fault.
    EXPECT_THAT(fault_of({24, 683}, 0), testing::HasSubstr("too small"));
    EXPECT_THAT(fault_of({128, 128}, 2), testing::HasSubstr("Only colors 0 and 1"));
}

TEST(Shipped_fonts, Have_a_glyph_for_every_character_that_is_printed_and_tell_the_letters_apart)
{
    // Not used by name, but its construction loads the shipped fonts that Menu_font and Gfx give
    // access to.
    const Test_user user;
    // A glyph has ink if two neighbouring pixels differ, so one filled with a single color,
    // whichever it is, counts as empty.
    const auto inked = [](const auto& glyph) {
        return std::ranges::adjacent_find(glyph.pixels, std::not_equal_to{}) != glyph.pixels.end();
    };
    std::vector<int> printed;  // Latin-1 but for the blanks, and the marks that both fonts have.
    for (int code = 33; code < 256; ++code) {
        if (code < 127 || code > 160) printed.push_back(code);
    }
    printed.insert(printed.end(), {129, 133});
    const int menu_marks[] = {3, 16, 17, 18, 22, 24, 25, 26, 27, 29, 30, 31};

    for (const int code : printed) {
        EXPECT_TRUE(inked((*Menu_font)[code])) << code;
        EXPECT_TRUE(inked(Gfx->Help_font_norm[code])) << code;
        EXPECT_TRUE(inked(Gfx->Help_font_bold[code])) << code;
    }
    for (const int code : menu_marks) EXPECT_TRUE(inked((*Menu_font)[code])) << code;
    // The title font has the codes from the blank to '_'.
    for (int i = 1; i < std::ssize(Gfx->Help_font_title); ++i) {
        EXPECT_TRUE(inked(Gfx->Help_font_title[i])) << i + ' ';
        for (int j = 1; j < i; ++j)
            EXPECT_NE(Gfx->Help_font_title[i].pixels, Gfx->Help_font_title[j].pixels) << i + ' ';
    }

    // Eight rows leave an accented capital O no more room than its small letter has, so those two may look alike.
    const auto small_letter_of = [](int capital) { return capital >= 0xD2 && capital <= 0xD6 ? capital + 0x20 : 0; };
    for (std::size_t i = 0; i < printed.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const int code = printed[i], other = printed[j];
            if (small_letter_of(other) == code) continue;
            EXPECT_NE((*Menu_font)[code].pixels, (*Menu_font)[other].pixels) << code << ' ' << other;
            EXPECT_NE(Gfx->Help_font_norm[code].pixels, Gfx->Help_font_norm[other].pixels) << code << ' ' << other;
        }
    }
}

std::array<Color, 5> Menu_colors()
{
    return {MC_Black, MC_Dark, MC_Light, MC_White, MC_Trans};
}

/// Red all over, but for these colours from entry 10 on.
Palette Palette_with(std::initializer_list<Rgb> colors)
{
    Palette palette;
    palette.fill({200, 0, 0});
    std::ranges::copy(colors, palette.begin() + 10);
    return palette;
}

// The four greys sit at entries 10 to 13, where the sheet's squares put its shades, so the skin
// asks for black 0, dark 80, light 160 and white 240.
void Select_grey_skin()
{
    const Sheet sheet;
    auto skin = Parse_gui_skin_image(*sheet.image);
    skin->Default_palette = Palette_with({{0, 0, 0}, {80, 80, 80}, {160, 160, 160}, {240, 240, 240}});
    Select_skin("grey", std::move(skin));
}

TEST(Menu_colors, Are_the_highest_lookalikes_or_else_chosen_by_lightness)
{
    Select_grey_skin();
    // Near matches are enough and the highest entry wins: black becomes 14, with level 15,
    // although entry 12 is exactly 0. The transparent color is 0, an entry that no shade uses.
    Choose_menu_colors(Palette_with({{255, 255, 255}, {170, 170, 170}, {0, 0, 0}, {85, 85, 85}, {15, 15, 15}}));
    EXPECT_THAT(Menu_colors(), ElementsAre(14, 13, 11, 10, 0));
    // The menu's images are recolored along with the choice, dark to 13 and transparent to 0,
    // while the logo keeps the sheet's own number.
    EXPECT_EQ(Gfx->Menu_block.working.at(0, 0), 13);
    EXPECT_EQ(Gfx->Menu_sprite[Menu_icon::Ellipses].at(0, 0), 0);
    EXPECT_EQ(Gfx->Logo.at(0, 0), Sheet::Transparent);

    // Here the greys are too far from the wanted shades and are ranked by lightness: 30, 100, 150,
    // 210 gives 13, 10, 12, 11.
    Choose_menu_colors(Palette_with({{100, 100, 100}, {210, 210, 210}, {150, 150, 150}, {30, 30, 30}}));
    EXPECT_THAT(Menu_colors(), ElementsAre(13, 10, 12, 11, 0));

    // Even when all entries look the same, the five colors must be five different numbers. The
    // window colors reuse them: the face takes dark's 3, and the text on black takes light's 2.
    Choose_menu_colors(Palette_with({}));
    EXPECT_THAT(Menu_colors(), ElementsAre(1, 3, 2, 0, 4));
    EXPECT_THAT((std::array{MC_Window, MC_Lighter, MC_Darker, MC_OnBlack}), ElementsAre(3, 0, 1, 2));
}

TEST(Menu_colors, With_three_levels_the_dark_shade_is_blue)
{
    Select_grey_skin();
    EXPECT_EQ(Menu_color_rgb(Menu_shade::Dark), (Rgb{80, 80, 80}));
    // With three levels the grey 80 is replaced by the blue (0, 0, 128), and the next choice must
    // then prefer the bluish entry 11 for dark.
    Choose_RGB_levels(3);
    EXPECT_EQ(Menu_color_rgb(Menu_shade::Dark), (Rgb{0, 0, 128}));
    Choose_menu_colors(Palette_with({{0, 0, 0}, {20, 20, 100}, {140, 140, 140}, {230, 230, 230}}));
    EXPECT_THAT(Menu_colors(), ElementsAre(10, 11, 12, 13, 0));
}

TEST(Menu_colors, A_repaint_recolors_the_window_and_the_menu_but_not_the_picture)
{
    const Test_user user;
    const Color old_light = MC_Light;
    Open_titled_window({100, 200}, "Title");
    const Point face = Top_window().position + Point{50, 50};
    const Color tool_bar = Read_pixel(1, 200);
    // A picture pixel that happens to have the old light color; a repaint that replaced colors
    // blindly would change it.
    Pixel(0, 0, old_light);

    // Reversing moves entry i to 255 - i, so the menu colors have to change. The tool bar is
    // compared by what its pixel looks like, because its number is meant to differ.
    std::ranges::reverse(Main_palette);
    Choose_menu_colors(Main_palette);
    Repaint_after_menu_color_change();
    ASSERT_NE(MC_Light, old_light);
    EXPECT_EQ(Read_pixel(face.x, face.y), MC_Light);
    EXPECT_EQ(Main_palette[Read_pixel(1, 200)], Main_palette[255 - tool_bar]);
    EXPECT_EQ(Read_pixel(0, 0), old_light);
}

TEST(Menu_colors, A_repaint_keeps_the_last_row_of_cells_out_of_the_layer_bar)
{
    const Test_user user;
    Config.Palette_cells_Y = 5;  // Rows of seven units, the last of which would reach one unit below the tool bar.
    Compute_palette_cell_layout();
    First_color_in_palette = MC_Light - 4;  // The light shade's cell ends the first column.
    Draw_menu();

    // Under the cell, in the layer bar, where a window over the left of the cell goes down to.
    const int row = Menu_Y + 35;
    // Columns 255 to 262 lie under the first cell. Where the window hides them, the row is read
    // from the background saved for it, since that is what closing the window will put back.
    const auto layer_bar_under_cell = [&] {
        std::vector<Color> shown;
        for (int x = 255; x < 263; ++x) {
            const Saved_screen* hidden = Windows_open() > 0 ? &Top_window().background : nullptr;
            shown.push_back(hidden && hidden->area.contains({x, row})
                                ? hidden->pixels.at(x - hidden->area.x, row - hidden->area.y)
                                : Read_pixel(x, row));
        }
        return shown;
    };
    Open_titled_window({200, 230}, "Title");
    // The window must end inside those eight columns, so that both the saved background and the
    // screen itself are checked.
    ASSERT_EQ(Top_window().screen_area().right(), 259);

    std::ranges::reverse(Main_palette);
    Choose_menu_colors(Main_palette);
    Repaint_after_menu_color_change();
    const std::vector<Color> repainted = layer_bar_under_cell();
    Close_top_window();
    // After closing, the whole row comes from the screen and must equal what was pieced together
    // before.
    EXPECT_EQ(repainted, layer_bar_under_cell());
}

TEST(Color_cycling, Turns_ranges_on_the_display_only_until_it_is_switched_off)
{
    Test_user user;
    // An entry's red is its own index, so the display palette tells where each color came from.
    for (int index = 0; index < Color_count; ++index) Main_palette[index].red = index;
    const auto shown = [] {
        std::vector<int> reds;
        for (int index = 20; index < 26; ++index) reds.push_back(Screen_SDL->format->palette->colors[index].r);
        return reds;
    };
    (*Main_page().gradients)[0] = {.first = 20, .last = 22, .speed = 1};
    (*Main_page().gradients)[1] = {.first = 23, .last = 25, .inverse = true, .speed = 1};

    // Long enough for the ranges to have turned by one place, the second one the other way.
    // Main_palette must stay as it is, and switching off must put the display back to it.
    user.wait(4000);
    EXPECT_THAT(shown(), ElementsAre(22, 20, 21, 24, 25, 23));
    EXPECT_EQ(Main_palette[20].red, 20);
    Toggle_color_cycling();
    user.wait(3500);
    EXPECT_THAT(shown(), ElementsAre(20, 21, 22, 23, 24, 25));
}

TEST(Color_cycling, Does_not_cut_a_flash_short)
{
    Test_user user;
    (*Main_page().gradients)[0] = {.first = 20, .last = 60, .speed = 64};
    const Ticks start = Current_ticks();
    user.run([] { Report_error(); });
    EXPECT_GE(Ticks_since(start), 500U);
}

}  // namespace
