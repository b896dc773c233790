/*
 * Turns text into bitmaps, first with fonts scanned from small digit pictures and then through the
 * program's font list. The scanning tests call the bitmap font functions directly. The
 * Text_rendering tests enter a font file with Add_font, look up its index by label and pass that
 * index to Render. Fore_color, Back_color and the font list are shared state of the program, so a
 * test sets the colours that its expected pixels rest on.
 */
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "draw/text/bitmap_font.h"
#include "draw/text/font_list.h"
#include "draw/text/rendering.h"
#include "files/image_library.h"
#include "support/images.h"
#include "support/printers.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Bitmap_font, Draws_lines_of_marked_glyphs_and_a_blank_for_any_other_code)
{
    // The glyphs of '!', '"' and '#', the last of which touches the edge.
    const Bitmap_font font = Bitmap_font_scan_glyphs(Image_of_digits({"90900900", "71722733", "74755766"}));
    const std::string text = "!#\n\xE9!$ ";
    Image_buffer image({Bitmap_font_measure_width(font, text), Bitmap_font_measure_height(font, text)},
                       font.transparent);
    Bitmap_font_blit_string(image.view(), font, text);
    // A 9 in the top row starts a glyph, and the column below it is a gap that is not drawn: '!'
    // is 1 over 4, and '#' is 33 over 66. The second line is a blank, '!' and two more blanks, 2 +
    // 1 + 2 + 2 = 7 wide, and the shorter first line is filled up with the transparent 7.
    EXPECT_EQ(Rows_of(image.view()), (Rows{"1337777", "4667777", "7717777", "7747777"}));
}

TEST(Bitmap_font, Capitals_stand_in_for_missing_small_letters_and_give_the_blank_its_width)
{
    std::string marks;
    // Gives the 32 codes from '!' to '@' a glyph one pixel wide, so that the next glyph, three
    // wide, falls to 'A'. The text "! " then measures 1 + 3 = 4.
    for (char code = '!'; code < 'A'; ++code) marks += "90";
    marks += "9000";
    const Bitmap_font font = Bitmap_font_scan_glyphs(Image_of_digits({marks, marks}));
    EXPECT_EQ(Bitmap_font_measure_width(font, "a"), 3);
    EXPECT_EQ(Bitmap_font_measure_width(font, "! "), 4);
}

class Text_rendering : public testing::Test {
protected:
    static int Font_named(const std::string& name)
    {
        int font = 0;
        while (font < Nb_fonts && !Font_list_label(font).starts_with(name)) ++font;
        // This is Nb_fonts when no label starts with the name, an index at which Render gives
        // nothing.
        return font;
    }

    /// As the text window renders.
    static std::optional<Rendered_text> Render(const std::string& text, int font, const Text_style& style = {})
    {
        return Render_text_to_bitmap(text, font, style, Load_image_library_surface);
    }

    Test_user user;
};

TEST_F(Text_rendering, Bitmap_fonts_are_listed_first_and_each_file_once)
{
    for (const char* path : {"/a/Aa.b.TTF", "/a/Aa.b.TTF", "/a/Aa.otf", "/a/Zzzzzzzzzzzzzzzzzzzzzz.gif", "/a/b.txt"}) {
        Add_font(path);
    }
    std::vector<std::string> labels;
    // Runs one past the last font, where the label must be blank. A label has 17 places for the
    // name, which ends at its first dot, and two for the TT mark.
    for (int font = 0; font <= Nb_fonts; ++font) labels.push_back(Font_list_label(font));
    EXPECT_THAT(labels, ElementsAre("Bold               ", "Book               ", "Gilded             ",
                                    "Tiny               ", "Zzzzzzzzzzzzzzzzz  ", "Aa               TT",
                                    "Aa               TT", "DejaVuSans       TT", "                   "));

    EXPECT_FALSE(Render("a", Font_named("Aa")));
    EXPECT_FALSE(Render("a", Nb_fonts));
    EXPECT_FALSE(Render("", Font_named("Book")));
    // Runs inside user.run so that the message of the failed load can be looked for on the screen.
    user.run([] { Render("a", Font_named("Zz")); });
    EXPECT_TRUE(user.sees("Error loading font."));
}

TEST_F(Text_rendering, A_true_colour_font_keeps_its_colours_on_a_transparent_background)
{
    // One glyph of a red and a black pixel, beside a green background.
    const std::string path = user.directory() / "Plain.png";
    Write_text(path, "P3 3 2 255  9 9 255  0 0 0  0 0 0   0 255 0  255 0 0  0 0 0\n");
    Add_font(path);
    Back_color = 0;

    const auto text = Render("!\n", Font_named("Plain"));
    ASSERT_TRUE(text);
    // With three bits of red, three of green and two of blue, pure red is 0xE0 and black is 0,
    // which is the background here. The black pixel therefore takes 0x1C, the place of the font's
    // own green background, and the palette holds black there.
    EXPECT_EQ(text->pixels, Image_of({{0xE0, 0x1C}, {0, 0}}));
    EXPECT_EQ(text->palette[0xE0], (Rgb{224, 0, 0}));
    EXPECT_EQ(text->palette[0x1C], (Rgb{0, 0, 0}));
}

TEST_F(Text_rendering, A_bitmap_text_too_large_for_memory_gives_nothing_but_a_trace_line)
{
    const std::string path = user.directory() / "Small.png";
    Write_text(path, "P3 3 2 255  9 9 255  0 0 0  0 0 0   0 255 0  255 0 0  0 0 0\n");
    Add_font(path);

    testing::internal::CaptureStdout();
    std::optional<Rendered_text> text;
    {
        const Scoped_value shortage(Machine->largest_allocation, std::size_t{1000});
        // Each '!' is two pixels wide, so the bitmap needs 1200 bytes and the limit of 1000
        // refuses it, while the string of 600 still fits.
        text = Render(std::string(600, '!'), Font_named("Small"));
    }
    EXPECT_FALSE(text);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(" Render_text_bitmap | Rendering failed : 2###"));
    EXPECT_TRUE(Render(std::string(600, '!'), Font_named("Small")));
}

TEST_F(Text_rendering, A_font_file_whose_pixels_cannot_be_read_is_reported)
{
    ASSERT_TRUE(Run_in(user.directory(), "convert -size 4x3 xc:red glyphs.png"));
    const std::string path = user.directory() / "Wrapped.bmp";
    Write_text(path, Newest_bitmap({4, 3}, 0, Bitmap_compression::Png, Read_text(user.directory() / "glyphs.png")));
    Add_font(path);

    std::optional<Rendered_text> text;
    user.run([&] { text = Render("!", Font_named("Wrapped")); });
    EXPECT_FALSE(text);
    EXPECT_TRUE(user.sees("Error loading font."));
}

TEST_F(Text_rendering, The_transparent_colour_of_a_font_file_shows_the_background)
{
    // One glyph of a red and a transparent pixel, beside a green background.
    const std::string path = user.directory() / "Keyed.xpm";
    Write_text(path, R"(/* XPM */ static char* font[] = {
"3 2 4 1", "g c #00FF00", "r c #FF0000", "b c #0000FF", ". c None",
"b..",
"gr."};
)");
    Add_font(path);
    Back_color = 7;

    const auto text = Render("!", Font_named("Keyed"));
    ASSERT_TRUE(text);
    // The 1 is red's place in the file's colour table, and the 7 is Back_color in place of the
    // transparent pixel.
    EXPECT_EQ(text->pixels, Image_of({{1, 7}}));
}

TEST_F(Text_rendering, TrueType_text_is_solid_in_the_fore_colour_or_a_ramp_of_greys)
{
    const auto render = [](Text_style style) { return Render("O\xE9", Font_named("Deja"), style).value(); };
    const auto colors = [](const Rendered_text& text) {
        return std::set<Color>(text.pixels.pixels.begin(), text.pixels.pixels.end());
    };
    Fore_color = 9;
    Back_color = 4;
    const Rendered_text solid = render({});
    EXPECT_THAT(colors(solid), ElementsAre(4, 9));
    EXPECT_EQ(solid.palette, Main_palette);
    EXPECT_GT(std::ranges::count(render({.bold = true}).pixels.pixels, 9), std::ranges::count(solid.pixels.pixels, 9));

    const Rendered_text smooth = render({.antialias = true});
    EXPECT_GT(colors(smooth).size(), 10U);
    EXPECT_EQ(smooth.pixels.at(0, 0), 4);
    EXPECT_EQ(smooth.palette[4], Main_palette[4]);

    // Even with both colours the same, the text must stay apart from its background.
    Fore_color = Back_color;
    EXPECT_EQ(colors(render({})).size(), 2U);
}

}  // namespace
