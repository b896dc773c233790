/*
 * Tests saving and loading of GIF and PNG pictures, down to single bytes where the format matters.
 * Saved turns a context into the bytes of a file, and Load_text turns bytes back into a loaded
 * picture, so a test can check either direction or chain both. Codes and Gif_image assemble small
 * GIF streams by hand, including broken ones that the writer would not produce, while external
 * tools make the PNG variants. Some tests first set Config or Pixel_ratio, globals that steer the
 * result.
 */
#include "core/scoped.h"
#include "core/settings/config.h"
#include "files/sample_files.h"
#include "support/simulated_machine.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// Takes the context by value because it replaces the file name, which is why callers can pass an
// empty one. The bytes are read while the scratch directory still exists.
std::string Saved(Load_save_context context)
{
    const Scratch_directory directory;
    context.file_name = directory / "file";
    EXPECT_EQ(Save_image(context), File_error::None);
    return Read_text(context.file_name);
}

Loaded_file Load_text(const std::string& bytes, const Palette& palette_before = {})
{
    return Load_bytes({bytes.begin(), bytes.end()}, palette_before);
}

/// Codes of one width, least significant bit first, as one sub-block.
std::string Codes(int bits, const std::vector<int>& codes)
{
    std::string block((codes.size() * bits + 7) / 8, '\0');
    // Bit number "bit" of the stream is bit "bit % bits" of its code. With 5 bits, the codes 16
    // and 1 set stream bits 4 and 5, so the first byte is 0x30.
    for (std::size_t bit = 0; bit < codes.size() * bits; ++bit) {
        block[bit / 8] |= static_cast<char>((codes[bit / bits] >> bit % bits & 1) << bit % 8);
    }
    // The length must fit in one byte, so the packed codes may take at most 255 bytes.
    return static_cast<char>(block.size()) + block;
}

// The suffix s keeps the zero bytes, at which a plain C string would end. The flags byte is 0, so
// no global colour table follows these 13 bytes.
const std::string Screen_2x2 = "GIF89a\2\0\2\0\0\0\0"s;
// With 4 bits per pixel the colours take codes 0 to 15, so clear is 16, end is 17 and the first
// string a reader defines is 18.
constexpr int Clear = 16;
constexpr int End = 17;

/// An image of 2 by 2 pixels with 16 colours.
std::string Gif_image(const std::vector<int>& codes, char flags = 0, char left = 0)
{
    // The code size '\4' sits at offset 10, which one of the broken images below relies on to
    // overwrite it.
    return ","s + left + "\0\0\0\2\0\2\0"s + flags + '\4' + Codes(5, codes) + '\0';
}

TEST(Gif, Writes_layers_comment_cycles_and_path_byte_for_byte)
{
    const Image_buffer bottom = Image_of({{1, 1, 1}});
    const Image_buffer top = Image_of({{7, 2, 7}});
    Load_save_context context = Context_for_saving("", File_format::Gif, bottom);
    context.layers.push_back(top.view());
    context.transparent_color = 7;
    context.comment = "Hi";
    context.cycles = {{.first = 10, .last = 40, .inverse = true, .speed = 10}};
    context.recorded_path = {"/art", "cat.gif"};

    // The last byte is the code size of 8, not part of the descriptor proper; the codes then start
    // at 9 bits with 256 as clear and 257 as end.
    const std::string descriptor = ",\0\0\0\0\3\0\1\0\7\x08"s;
    // The palette directly follows the 13 header bytes and is cut out before comparing. Literals
    // are split before "1.0" because \0 followed by 1 would be read as one octal escape. Speed 10
    // is stored as 780 (\3\x0C), and the flags 3 combine running (1) and inverse (2). In the
    // bottom layer, code 258 stands for "1 1", the very string being defined.
    EXPECT_EQ(Saved(context).erase(13, sizeof(Palette)),
              "GIF89a\3\0\1\0\x97\7\0"s + "!\xFE\2Hi\0"s + "!\xFF\13CRNG\0\0\0\0"s + "1.0\6\3\x0C\0\3\x0A\x28\0"s +
                  "!\xF9\4\4\5\0\7\0"s + descriptor + Codes(9, {256, 1, 258, 257}) + '\0' + "!\xF9\4\5\xFF\xFF\7\0"s +
                  descriptor + Codes(9, {256, 7, 2, 7, 257}) + '\0' + "!\xFF\13QORLPATH\0\0\0\5/art\0\10cat.gif\0\0;"s);
}

TEST(Gif, Widens_the_end_code_when_the_last_pixel_widens_the_readers_codes)
{
    // No two neighbours come twice, so each pixel is a code, and the last is the reader's last of 11 bits.
    Image_buffer image(Size{255 + 512 + 1024, 1});
    // Within each run of 256 pixels the colour grows by a fixed odd step, 1 in the first run, 3 in
    // the second, up to 13. An odd step visits all 256 colours, so a pair of neighbours cannot
    // recur within a run, and the differing steps keep the runs apart.
    for (int x = 0; x < image.width; ++x) image.at(x, 0) = static_cast<Color>(x * (x / 256 * 2 + 1));

    // The end code and its padding make three bytes with 12 bits each, and would make two with 11.
    EXPECT_THAT(Saved(Context_for_saving("", File_format::Gif, image)), testing::EndsWith("\1\1\0\0;"s));
}

TEST(Gif, The_saved_screen_is_never_smaller_than_the_picture)
{
    Config.Save_screen_size_in_GIF = true;
    const Image_buffer image(Size{400, 100});
    // Each dimension is settled separately: the width stays at the picture's 400, while the height
    // becomes 240 although the picture has only 100 rows.
    EXPECT_EQ(Load_text(Saved(Context_for_saving("", File_format::Gif, image))).size, (Size{400, 240}));
}

TEST(Gif, Keeps_what_it_can_of_unusual_and_broken_images)
{
    using enum File_error;
    struct Case {
        const char* what;
        std::string blocks;
        File_error error;
        std::vector<Color> pixels;
    };
    constexpr char interlaced = 0x40;
    // Strings are numbered from 18. In the first case 18 arrives while being defined, so it means
    // the previous string plus its own first pixel, "5 5". After 1 and 2 only 18 exists and 19 is
    // next, so 20 is damage. With interlacing, row 1 belongs to the last pass, so an end after row
    // 0 falls between passes.
    const Case cases[] = {
        {"a code for the string being defined", Gif_image({Clear, 5, 18, 6, End}) + ';', None, {5, 5, 5, 6}},
        {"no clear code first", Gif_image({1, 2, 18, End}) + ';', None, {1, 2, 1, 2}},
        {"two clear codes", Gif_image({Clear, Clear, 1, 2, 3, 4, End}) + ';', None, {1, 2, 3, 4}},
        {"no end code", Gif_image({Clear, 1, 2, 3, 4}) + ';', None, {1, 2, 3, 4}},
        {"too many pixels", Gif_image({Clear, 1, 2, 3, 4, 5, End}) + ';', None, {1, 2, 3, 4}},
        {"partly off the screen", Gif_image({Clear, 1, 2, 3, 4, End}, 0, 1) + ';', None, {0, 1, 0, 3}},
        {"an end between rows", Gif_image({Clear, 1, 2, End}) + ';', None, {1, 2, 0, 0}},
        {"an end between passes", Gif_image({Clear, 1, 2, End}, interlaced) + ';', Damaged, {1, 2, 0, 0}},
        {"an end inside a row", Gif_image({Clear, 1, End}) + ';', Damaged, {1, 0, 0, 0}},
        {"a string right after a clear code", Gif_image({Clear, 1, 2, Clear, 18, End}) + ';', Damaged, {1, 2, 0, 0}},
        {"a code beyond the dictionary", Gif_image({Clear, 1, 2, 20, End}) + ';', Damaged, {1, 2, 0, 0}},
        {"a code size of 12", Gif_image({Clear, 1, End}).replace(10, 1, "\14") + ';', Damaged, {0, 0, 0, 0}},
        {"no trailer", Gif_image({Clear, 1, 2, 3, 4, End}), Damaged, {1, 2, 3, 4}},
    };
    for (const Case& test : cases) {
        const Loaded_file file = Load_text(Screen_2x2 + test.blocks);
        EXPECT_EQ(file.error, test.error) << test.what;
        EXPECT_EQ(file.image().pixels, test.pixels) << test.what;
    }
    // Unusable screen sizes give Failed, not Damaged: here the width is 0x8000, or 32768, and
    // below the height is 0.
    EXPECT_EQ(Load_text("GIF89a\0\x80\2\0\0\0\0;"s).error, Failed);
    EXPECT_EQ(Load_text("GIF89a\2\0\0\0\0\0\0;"s).error, Failed);
}

TEST(Gif, Takes_the_first_comment_and_the_ranges_of_its_own_version)
{
    // Three ranges of 6 bytes make the length 18 (\22). The first has its ends reversed, 40 and
    // 10; the second covers the single colour 5; the third has the running flag off.
    const std::string ranges = "\22\3\x0C\0\1\x28\x0A"s + "\3\x0C\0\1\5\5"s + "\3\x0C\0\2\1\2\0"s;
    const Loaded_file file = Load_text(Screen_2x2 + "!\xFE\x64"s + std::string(100, 'x') + "\0!\xFE\1y\0"s +
                                       "!\xFF\13CRNG\0\0\0\0"s + "2.0" + ranges + "!\xFF\13CRNG\0\0\0\0"s + "1.0" +
                                       ranges + "!\xF9\4\1\0\0\x09\0"s + Gif_image({Clear, 1, 2, 3, 4, End}) + ';');
    EXPECT_EQ(file.error, File_error::None);
    EXPECT_EQ(file.comment, std::string(32, 'x'));
    // The block marked 2.0 adds nothing, or the ranges would appear twice. Reversed ends come back
    // in order, the range of one colour is dropped, and the one not running gets speed 0 despite
    // its stored rate.
    EXPECT_THAT(file.cycles, ElementsAre(Gradient_range{.first = 10, .last = 40, .speed = 10},
                                         Gradient_range{.first = 1, .last = 2, .inverse = true}));
    EXPECT_TRUE(file.background_is_transparent);
    EXPECT_EQ(file.transparent_color, 9);
}

TEST(Png, Keeps_comment_transparency_cycles_and_the_shape_of_the_pixels)
{
    Pixel_ratio = Pixel_scaler::Wide2;
    const Image_buffer image = Image_of({{1, 5}});
    Load_save_context context = Context_for_saving("", File_format::Png, image);
    context.comment = "Caf\xE9";
    context.background_is_transparent = true;
    context.transparent_color = 2;
    context.cycles = {{.first = 1, .last = 9, .speed = 255}, {.first = 20, .last = 30, .inverse = true}};

    const std::string bytes = Saved(context);
    // Transparency lists entries only up to colour 2, the first two opaque. The pHYs values are
    // 3000 pixels per metre across and 6000 down, so a pixel is twice as wide as high. Speed 255
    // is stored as 255 * 78 = 19890 (\x4D\xB2).
    for (const std::string& chunk : {"tEXtSoftware\0Quoril"s, "tEXtTitle\0Caf\xE9"s, "\3tRNS\xFF\xFF\0"s,
                                     "pHYs\0\0\x0B\xB8\0\0\x17\x70\1"s, "\14crNg\x4D\xB2\0\1\1\x09\0\0\0\2\x14\x1E"s}) {
        EXPECT_THAT(bytes, HasSubstr(chunk));
    }

    const Loaded_file file = Load_text(bytes);
    EXPECT_EQ(file.comment, context.comment);
    EXPECT_TRUE(file.background_is_transparent);
    EXPECT_EQ(file.transparent_color, 2);
    EXPECT_EQ(file.cycles, context.cycles);
    EXPECT_EQ(file.aspect, Pixel_aspect::Wide);
}

TEST(Png, The_index_of_a_grey_pixel_is_its_level)
{
    // Levels are scaled to 0 to 255: 1 of 3 becomes 85. From 16 bits the high byte is kept, so 300
    // gives 1 and 40000 gives 156.
    const std::pair<const char*, Image_buffer> cases[] = {
        {"echo P2 2 1 1 0 1 | pnmtopng -force", Image_of({{0, 255}})},
        {"echo P2 2 1 3 1 2 | pnmtopng -force -transparent black", Image_of({{85, 170}})},
        {"echo P2 2 1 65535 300 40000 | pnmtopng -force", Image_of({{1, 156}})},
        {"echo P2 2 1 255 9 200 >a.pgm && pnmtopng -force -alpha a.pgm a.pgm", Image_of({{9, 200}})},
    };
    for (const auto& [command, expected] : cases) {
        const Scratch_directory directory;
        // The appended redirection applies only to the last command, so the picture made by
        // pnmtopng ends up in "out".
        ASSERT_TRUE(Run_in(directory, command + " >out"s)) << command;
        const Loaded_file file = Load_file(directory / "out");
        EXPECT_EQ(file.image(), expected) << command;
        EXPECT_EQ(file.palette[85], (Rgb{85, 85, 85}));
    }
}

TEST(Png, Asks_the_library_only_for_the_changes_that_the_rows_of_the_file_need)
{
    // Any change at all also has the library check every palette index of every row.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"ppmrainbow -width 200 -height 1 red blue | pnmtopng", {}},
        {"ppmrainbow -width 16 -height 1 red blue | pnmtopng", {"packing"}},
        {"ppmrainbow -width 300 -height 1 red blue | pnmtopng -force", {}},
        {"echo P2 2 1 1 0 1 | pnmtopng -force", {"expand grey"}},
        {"echo P2 2 1 65535 300 40000 | pnmtopng -force", {"strip 16"}},
        {"echo P2 2 1 255 9 200 >a.pgm && pnmtopng -force -alpha a.pgm a.pgm", {"strip alpha"}},
        {"ppmrainbow -width 3 -height 2 red blue | convert ppm:- png64:-", {"strip 16", "strip alpha"}},
    };
    for (const auto& [command, changes] : cases) {
        const Scratch_directory directory;
        ASSERT_TRUE(Run_in(directory, command + " >out"s)) << command;
        // A new machine for each case keeps the recorded changes of earlier files out of the
        // comparison.
        Simulated_machine machine;
        {
            const Scoped_value watched(Machine, &machine);
            EXPECT_EQ(Load_file(directory / "out").error, File_error::None) << command;
        }
        EXPECT_THAT(machine.png_transformations, UnorderedElementsAreArray(changes)) << command;
    }
}

TEST(Png, A_cut_file_fails_in_its_header_and_is_damaged_in_its_pixels)
{
    const Image_buffer image = Sample_image({320, 200}, 256);
    const std::string bytes = Saved(Context_for_saving("", File_format::Png, image));
    EXPECT_EQ(Load_text(bytes.substr(0, 100)).error, File_error::Failed);

    // Rows decoded before the cut are kept, as the first 20 show, and the last pixel reads 0.
    const Loaded_file half = Load_text(bytes.substr(0, bytes.size() / 2));
    EXPECT_EQ(half.error, File_error::Damaged);
    EXPECT_EQ(Image_buffer(half.image().view().part({0, 0, 320, 20})),
              Image_buffer(image.view().part({0, 0, 320, 20})));
    EXPECT_EQ(half.image().at(319, 199), 0);
}

TEST(Short_palettes, Leave_the_other_entries_unless_the_user_wants_them_cleared)
{
    for (const char* writer : {"pamtogif", "pnmtopng"}) {
        const Scratch_directory directory;
        // A width of 3 gives at most three colours, so entry 99 lies far beyond the file's own
        // palette, even if the writer rounds its size up.
        ASSERT_TRUE(Run_in(directory, "ppmrainbow -width 3 -height 99 red blue | "s + writer + " >out"));
        for (const bool clear : {false, true}) {
            Config.Clear_palette = clear;
            EXPECT_EQ(Load_file(directory / "out", Sample_palette()).palette[99], clear ? Rgb{} : Sample_palette()[99]);
        }
    }
}

}  // namespace
