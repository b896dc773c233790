// The formats byte by byte: files made by hand, and what the savers must write.

#include "core/input/keys.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "files/formats/cpc.h"
#include "files/sample_files.h"
#include "support/test_user.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using enum File_format;
using enum File_error;
using namespace std::string_view_literals;

// Lets a test write a file as the sum of its parts. The left side is taken by value, so each step
// extends its own copy and leaves the operands alone.
Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// A plain literal ends at its first zero byte. Text that contains one needs the sv suffix, as in
// Pkm_file().
Bytes Text(std::string_view text)
{
    return {text.begin(), text.end()};
}

Bytes Repeated(int count, const Bytes& pattern)
{
    Bytes bytes;
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), pattern.begin(), pattern.end());
    return bytes;
}

Bytes Zeros(int count)
{
    // The parentheses matter: with braces this would be a single byte of the value `count`.
    return Bytes(count);
}

/// Little-endian numbers of `size` bytes each.
Bytes Le(int size, std::initializer_list<std::int64_t> numbers)
{
    Bytes bytes;
    for (const std::int64_t number : numbers) {
        // The cast keeps the low byte of each shift, so negative numbers come out in two's
        // complement: -2 in 4 bytes is FE FF FF FF. Numbers of 64 bits leave room for unsigned
        // values such as 0xFFFFFFF8.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(number >> 8 * i));
    }
    return bytes;
}

Bytes Be(int size, std::initializer_list<std::int64_t> numbers)
{
    Bytes bytes = Le(size, numbers);
    // Turns round each group of `size` bytes by itself, so the order of the numbers stays: 0x107
    // in 2 bytes becomes 1, 7.
    for (auto number = bytes.begin(); number != bytes.end(); number += size) std::reverse(number, number + size);
    return bytes;
}

/// To the end, when there is no count.
Bytes Slice(const Bytes& bytes, std::size_t first, std::size_t count = SIZE_MAX)
{
    // Both ends are clamped. When a saver writes too little, the slice is short or empty and the
    // comparison fails, with no read past the end.
    first = std::min(first, bytes.size());
    return {bytes.begin() + first, bytes.begin() + first + std::min(count, bytes.size() - first)};
}

Bytes With(Bytes bytes, int offset, const Bytes& patch)
{
    // Overwrites in place and never grows the file, so the patch has to fit between the offset and
    // the end.
    std::ranges::copy(patch, bytes.begin() + offset);
    return bytes;
}

Bytes Without_last(int count, const Bytes& bytes)
{
    return Slice(bytes, 0, bytes.size() - count);
}

Image_buffer Image_from(Size size, const Bytes& first_pixels)
{
    Image_buffer image(size);
    // Fills row by row from the top left, and the remaining pixels keep the value of a new buffer.
    // There must not be more bytes than pixels.
    std::ranges::copy(first_pixels, image.pixels.begin());
    return image;
}

/// Empty when the save fails.
Bytes Saved(File_format format, const Image_buffer& image, const std::function<void(Load_save_context&)>& change = {})
{
    const Scratch_directory directory;
    Load_save_context context = Context_for_saving(directory / "file", format, image);
    // Runs after the context is complete and before the save, so a test can replace the palette,
    // the comment or the colour ranges.
    if (change) change(context);
    const File_error error = Save_image(context);
    // Holds for every save made through this helper: a failure must leave nothing in the
    // directory, and a success must leave something.
    EXPECT_EQ(error == None, !directory.names().empty());
    return Read_bytes(directory / "file");
}

// For a file that fails, the image stays empty, which stands for no loaded layer. A damaged file
// names the pixels that were read before the damage.
struct Pixel_case {
    const char* what;
    Bytes file;
    File_error error;
    Image_buffer image = {};
};

void Check_pixels(File_format format, const std::vector<Pixel_case>& cases)
{
    for (const Pixel_case& test : cases) {
        SCOPED_TRACE(test.what);
        const Loaded_file file = Load_bytes(test.file);
        // The format is checked for failing files as well, so a refusal counts only if the right
        // loader made it.
        EXPECT_EQ(file.format_id, format);
        EXPECT_EQ(file.error, test.error);
        EXPECT_EQ(file.loaded_layers.empty() ? Image_buffer() : file.image(), test.image);
    }
}

// Fills the palette before a load, so an entry that still has this colour was not written by the
// loader.
constexpr Rgb Untouched{1, 2, 3};

struct Palette_case {
    const char* what;
    Bytes file;
    std::vector<std::pair<int, Rgb>> entries;
};

void Check_palettes(const std::vector<Palette_case>& cases)
{
    Palette before;
    before.fill(Untouched);
    for (const Palette_case& test : cases) {
        SCOPED_TRACE(test.what);
        const Loaded_file file = Load_bytes(test.file, before);
        EXPECT_EQ(file.error, None);
        for (const auto& [color, rgb] : test.entries) EXPECT_EQ(file.palette[color], rgb) << "colour " << color;
    }
}

/// `between` is the colour table or the masks, and whatever else precedes the pixels.
Bytes Bmp_file(Size size, int bits, int compression, const Bytes& between, const Bytes& pixels)
{
    // Fields that the cases patch afterwards: the data offset at 10, the bits at 28, the
    // compression at 30 and the number of colours, here 2, at 46. The length of the file at 2 is
    // left 0, and the loader has to cope with that.
    return Text("BM") + Le(4, {0, 0, 54 + std::ssize(between), 40, size.width, size.height}) + Le(2, {1, bits}) +
           Le(4, {compression, 0, 0, 0, 2, 0}) + between + pixels;
}

TEST(Bmp, Reads_rows_runs_and_bit_fields_and_refuses_what_it_cannot)
{
    const Bytes table = Zeros(8);
    // Rows are padded to 4 bytes and stored from the bottom up, so 1, 2 is the lower row unless
    // the height is negative.
    const Bytes rows{1, 2, 0, 0, 3, 4, 0, 0};
    const Bytes plain = Bmp_file({2, 2}, 8, 0, table, rows);
    // Two 7s in the bottom row, then a jump by one right and one up, then nine 5s of which one
    // fits the row. After the end of the line come three literal bytes with one of padding, and a
    // single 4. The end code 0, 1 is missing and is added by the case that should succeed.
    const Bytes runs{2, 7, 0, 2, 1, 1, 9, 5, 0, 0, 0, 3, 1, 2, 3, 0, 1, 4};
    const Image_buffer run_image = Image_of({{1, 2, 3, 4}, {0, 0, 0, 5}, {7, 7, 0, 0}});
    // In 5-6-5, 0x0408 has half of the green range, which gives 0x10, and a quarter of the blue,
    // which gives 1: together 0x11. The split mask 0x105 gathers its three bits to 101, so green
    // is 5 and, with red at 0x80, the index is 0x94. A width of 0x10002 would pass as 2 if cut to
    // 16 bits, and the lowest height has no positive counterpart in 32 bits.
    const std::vector<Pixel_case> cases{
        {"a gap", Bmp_file({2, 2}, 8, 0, table + Bytes{9, 9, 9}, rows), None, Image_of({{3, 4}, {1, 2}})},
        {"no data offset", With(plain, 10, {0}), None, Image_of({{3, 4}, {1, 2}})},
        {"an offset that forgets the table", With(plain, 10, {54}), None, Image_of({{3, 4}, {1, 2}})},
        {"top-down", Bmp_file({2, -2}, 8, 0, table, rows), None, Image_of({{1, 2}, {3, 4}})},
        {"cut short", Without_last(1, plain), Damaged, Image_of({{0, 0}, {1, 2}})},
        {"RLE8 at an odd offset", Bmp_file({4, 3}, 8, 1, Zeros(9), runs + Bytes{0, 1}), None, run_image},
        {"RLE8 with no end", Bmp_file({4, 3}, 8, 1, table, runs), Damaged, run_image},
        {"RLE4", Bmp_file({12, 1}, 4, 2, table, {3, 0x12, 0, 5, 0x34, 0x56, 0x70, 0, 0, 4, 0x89, 0xAB, 0, 1}), None,
         Image_of({{1, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}})},
        {"5-5-5", Bmp_file({3, 1}, 16, 0, {}, Le(2, {0x7C00, 0x03E0, 0x001F, 0})), None, Image_of({{0xE0, 0x1C, 3}})},
        {"5-6-5", Bmp_file({2, 1}, 16, 3, Le(4, {0xF800, 0x07E0, 0x1F}), Le(2, {0x8000, 0x0408})), None,
         Image_of({{0x80, 0x11}})},
        {"32 bits", Bmp_file({1, 1}, 32, 0, {}, {0x40, 0x20, 0x80, 0xFF}), None, Image_of({{0x85}})},
        {"wide, split and empty masks", Bmp_file({1, 1}, 32, 3, Le(4, {0x3FF00000, 0x105, 0}), Le(4, {0x20000101})),
         None, Image_of({{0x94}})},
        {"257 colours", With(plain, 46, {1, 1}) + Zeros(2000), Failed},
        {"bit fields with a palette", With(plain, 30, {3}), Failed},
        {"runs of true colour", Bmp_file({1, 1}, 24, 1, {}, rows), Failed},
        {"2 bits", With(plain, 28, {2}), Failed},
        {"too wide", Bmp_file({0x10002, 2}, 8, 0, table, rows), Failed},
        {"the lowest height", Bmp_file({2, INT32_MIN}, 8, 0, table, rows), Failed},
    };
    Check_pixels(Bmp, cases);

    const Bytes saved = Saved(Bmp, Image_of({{1, 2, 3, 4, 5}}));
    // The pixels start after 54 bytes of headers and 256 colours of 4 bytes, at 1078. The row of 5
    // is padded to 8, hence 1086 in total.
    EXPECT_EQ(Slice(saved, 0, 54), Text("BM") + Le(4, {1086, 0, 1078, 40, 5, 1}) + Le(2, {1, 8}) + Zeros(24));
}

Bytes Pcx_file(Size size, int bits, int planes, int plane_length, const Bytes& data)
{
    // The 53 zeros include the palette of 16 colours at offset 16, so colour 1 starts at 19. They
    // end at 65, where the number of planes stands, and the data starts at 128.
    return Bytes{10, 5, 1, static_cast<std::uint8_t>(bits)} + Le(2, {0, 0, size.width - 1, size.height - 1}) +
           Zeros(53) + Le(1, {planes}) + Le(2, {plane_length}) + Zeros(60) + data;
}

TEST(Pcx, Lets_only_runs_of_whole_bytes_cross_lines)
{
    // In the first case a line holds 3 bytes for 2 pixels. The run of length 0 adds nothing, and
    // the three 2s fill the first line and begin the second. With 4 bits a pixel the same kind of
    // crossing counts as damage. The unencoded case takes 0xC0 as pixels and not as the start of a
    // run.
    const std::vector<Pixel_case> cases{
        {"across", Pcx_file({2, 2}, 8, 1, 3, {1, 0xC0, 9, 0xC3, 2, 3, 4}), None, Image_of({{1, 2}, {2, 3}})},
        {"past the end", Pcx_file({2, 1}, 8, 1, 2, {0xC3, 2}), Damaged, Image_of({{2, 2}})},
        {"across packed lines", Pcx_file({2, 2}, 4, 1, 1, {0xC2, 0x12}), Damaged, Image_of({{1, 2}, {0, 0}})},
        {"not encoded", With(Pcx_file({3, 1}, 1, 1, 2, {0xC0, 0}), 2, {0}), None, Image_of({{1, 1, 0}})},
        {"lines shorter than the width", Pcx_file({9, 1}, 1, 1, 1, Zeros(9)), Failed},
        {"too high", Pcx_file({1, 65536}, 8, 1, 2, Zeros(9)), Failed},
    };
    Check_pixels(Pcx, cases);

    const Bytes saved = Saved(Pcx, Image_from({73, 1}, Repeated(70, {9}) + Bytes{200, 191, 5}));
    EXPECT_EQ(Slice(saved, 64, 10), (Bytes{0, 1} + Le(2, {74, 1, 320, 240})));
    // 70 nines are a run of 63, the longest there is, and one of 7. A pixel of 200 would look like
    // a run, so it is written as a run of 1, while 191 stands for itself. The 0 pads the line to
    // 74 bytes, and 12 announces the palette.
    EXPECT_EQ(Without_last(768, Slice(saved, 128)), (Bytes{255, 9, 199, 9, 193, 200, 191, 5, 0, 12}));
    EXPECT_EQ(Load_bytes(saved).screen_size, (Size{320, 240}));
}

TEST(Pcx, Finds_its_palette_by_depth_and_version)
{
    // Changes the version at offset 1 to 3, which makes the loader ignore the palette for 2 and 4
    // colours and, for 256, take the header's 16 colours instead of the list at the end.
    const auto old = [](const Bytes& file) { return With(file, 1, {3}); };
    const Bytes mono = Pcx_file({1, 1}, 1, 1, 2, {0, 0});
    const Bytes cga = old(Pcx_file({1, 1}, 2, 1, 2, {0, 0}));
    // Carries two palettes that differ, 4, 5, 6 in the header and 7, 8, 9 after the marker 12, so
    // the result tells which one was read.
    const Bytes full = With(Pcx_file({1, 1}, 8, 1, 2, {0, 0, 12}), 19, {4, 5, 6}) + Repeated(256, {7, 8, 9});
    Check_palettes({
        {"old, 2 colours", old(With(mono, 19, {9})), {{0, Untouched}, {1, {252, 252, 252}}, {2, Untouched}}},
        {"new, but with no colours", mono, {{0, {}}, {1, {252, 252, 252}}}},
        {"CGA, warm", cga, {{0, Untouched}, {1, {84, 252, 84}}, {2, {252, 84, 84}}, {3, {252, 252, 84}}}},
        {"CGA, cold", With(cga, 19, {0x40}), {{1, {84, 252, 252}}, {2, {252, 84, 252}}, {3, {252, 252, 252}}}},
        {"old, 256 colours", old(full), {{1, {4, 5, 6}}, {16, Untouched}}},
        {"new, 256 colours", full, {{1, {7, 8, 9}}, {255, {7, 8, 9}}}},
    });
}

Bytes Chunk(std::string_view id, const Bytes& data)
{
    // The length counts the data without the zero that pads an odd chunk to an even size.
    return Text(id) + Be(4, {std::ssize(data)}) + data + Zeros(data.size() % 2);
}

Bytes Bitmap_header(Size size, int planes, int masking = 0, int compression = 0)
{
    // The transparent colour is at offset 20 of the chunk. Its value 0x107 does not fit a byte,
    // and a load is expected to take 7 from it.
    return Chunk("BMHD", Be(2, {size.width, size.height, 0, 0}) + Le(1, {planes, masking, compression, 0}) +
                             Be(2, {0x107, 0x101, 320, 240}));
}

Bytes Iff_file(std::string_view type, const Bytes& chunks, const Bytes& body)
{
    return Chunk("FORM", Text(type) + chunks + Chunk("BODY", body));
}

/// One row of at most 16 pixels, in a palette that is black but for a colour 1 of (32, 4, 16) in 6 bits.
Bytes Ilbm_row(int planes, int colors, const Bytes& other_chunks, const Bytes& pixels)
{
    Bytes body;
    for (int plane = 0; plane < planes; ++plane) {
        int bits = 0;
        // The leftmost pixel goes to the highest bit of a 16-bit word: pixels 1, 2 give 0x8000 in
        // plane 0 and 0x4000 in plane 1.
        for (int x = 0; const int pixel : pixels) bits |= (pixel >> plane & 1) << (15 - x++);
        body = body + Be(2, {bits});
    }
    // Colour 1 starts at byte 3. Its red is stored as 0x80, while 32 of 6 bits expands to 0x82,
    // which shows whether a mode went through 6 bits.
    const Bytes color_map = Chunk("CMAP", With(Zeros(3 * colors), 3, {0x80, 0x10, 0x41}));
    return Iff_file("ILBM", Bitmap_header({static_cast<int>(pixels.size()), 1}, planes) + other_chunks + color_map,
                    body);
}

TEST(Iff, Reads_both_forms_and_skips_chunks_by_their_length)
{
    const Bytes colors = Chunk("CMAP", Zeros(9));
    // Lengths that are odd or don't fit the contents, and a comment that contains the word BODY. A
    // loader that searches for names instead of stepping by length would take the comment for the
    // pixels.
    const Bytes oddities = Chunk("CMAP", Zeros(11)) + Chunk("CRNG", Zeros(13)) + Chunk("ANNO", Text("BODY!"));
    // A packet byte n above 127 repeats the next byte 257 - n times. In a PBM row the excess is
    // dropped: 128 means 129 fives, of which 2 fit, and the literal 3 is lost as well. In ILBM the
    // same excess is damage. The length 0xFFFFFFF8 plus the 8 bytes of a chunk's own header is 0
    // in 32 bits, so a loader could stay on that chunk for ever.
    const std::vector<Pixel_case> cases{
        {"odd chunks", Iff_file("PBM ", Bitmap_header({1, 2}, 8) + oddities, {1, 9, 2, 9}), None, Image_of({{1}, {2}})},
        {"long packets", Iff_file("PBM ", Bitmap_header({2, 3}, 8, 0, 1) + colors, {128, 5, 2, 1, 2, 3, 255, 4}), None,
         Image_of({{5, 5}, {1, 2}, {4, 4}})},
        {"a mask", Iff_file("ILBM", Bitmap_header({2, 2}, 1, 1) + colors, {0x80, 0, 255, 255, 0x40, 0, 255, 255}), None,
         Image_of({{1, 0}, {0, 1}})},
        {"a packet past its line", Iff_file("ILBM", Bitmap_header({2, 2}, 1, 0, 1) + colors, {255, 0x80, 254, 0x40}),
         Damaged, Image_of({{1, 0}, {0, 0}})},
        {"no colours", Iff_file("PBM ", Bitmap_header({2, 1}, 8), {1, 2}), Failed},
        {"257 colours", Ilbm_row(8, 257, {}, {1}), Failed},
        {"9 planes", Ilbm_row(9, 2, {}, {1}), Failed},
        {"an endless chunk", Ilbm_row(1, 2, Text("ANNO") + Be(4, {0xFFFFFFF8}), {1}), Failed},
    };
    Check_pixels(Lbm, cases);
}

TEST(Iff, Knows_the_special_modes_by_their_flag_or_else_by_their_colors)
{
    // Flag 0x800 asks for hold-and-modify even with 64 colours, where the count alone would not
    // suggest it. Flags without it make the picture plain even with 16.
    const Bytes ham = Chunk("CAMG", Be(4, {0x800}));
    const Bytes plain = Chunk("CAMG", Be(4, {0x8000}));
    // Red rises by 16 to 48, then green to 20, and blue falls to 0 where a tint of colour 1 can follow it.
    const Bytes ham6{1, 0x2C, 0x35, 1, 0x10};
    // The top two bits choose blue (1), red (2) or green (3), or the palette (0), and the lower
    // six are the new value. A pixel becomes its base colour plus 64 for each step of tint, or
    // plus 16 in HAM6: 17 is colour 1 in tint 1, and 177 is colour 1 in tint 11.
    const Bytes ham8{1, 0x80 | 48, 1, 0xC0 | 20, 1, 0x40 | 32};
    const std::vector<Pixel_case> cases{
        {"HAM6", Ilbm_row(6, 16, {}, ham6), None, Image_of({{1, 17, 49, 1, 177}})},
        {"HAM6 by its flag", Ilbm_row(6, 64, ham, ham6), None, Image_of({{1, 17, 49, 1, 177}})},
        {"HAM8", Ilbm_row(8, 64, {}, ham8), None, Image_of({{1, 65, 1, 129, 1, 193}})},
        {"flagged as plain", Ilbm_row(6, 16, plain, ham6), None, Image_from({5, 1}, ham6)},
        {"200 colours", Ilbm_row(8, 200, {}, ham8), None, Image_from({6, 1}, ham8)},
    };
    Check_pixels(Lbm, cases);
    // Half-brite fills entries 32 to 63 with halves taken in 6 bits: 32, 4, 16 becomes 16, 2, 8,
    // which expands to 0x41, 0x08, 0x20.
    Check_palettes({
        {"plain", Ilbm_row(7, 64, {}, {0}), {{1, {0x80, 0x10, 0x41}}, {64, Untouched}}},
        {"half-brite", Ilbm_row(6, 32, {}, {0}), {{1, {0x82, 0x10, 0x41}}, {33, {0x41, 0x08, 0x20}}}},
        {"HAM6", Ilbm_row(6, 16, {}, {0}), {{113, {195, 81, 130}}, {225, {65, 0, 0}}, {241, {162, 48, 97}}}},
    });
}

TEST(Iff, Carries_the_ranges_the_back_color_and_the_screen)
{
    const auto range = [](int flags, int low, int high) {
        return Chunk("CRNG", Be(2, {0, 156, flags}) + Le(1, {low, high}));
    };
    // The range from 4 to 4 is dropped and the one from 20 to 10 is turned round, which leaves 18,
    // of which 16 are kept. A range whose flags are 0 loads with speed 0.
    const Loaded_file file =
        Load_bytes(Ilbm_row(1, 2, range(1, 4, 4) + range(3, 20, 10) + Repeated(17, range(0, 1, 2)), {0}));
    ASSERT_EQ(file.cycles.size(), 16U);
    EXPECT_EQ(file.cycles[0], (Gradient_range{.first = 10, .last = 20, .inverse = true, .speed = 2}));
    EXPECT_EQ(file.cycles[1], (Gradient_range{.first = 1, .last = 2}));
    EXPECT_EQ(file.screen_size, (Size{320, 240}));
    EXPECT_EQ(Back_color, 7);

    const Bytes saved = Saved(Lbm, Image_of({{1, 2, 3, 4}}), [&](Load_save_context& context) {
        context.palette = {};
        context.cycles = {file.cycles[0]};
    });
    // Back_color still holds the 7 of the load above, and the saver writes it as the transparent
    // colour.
    const Bytes header = With(Bitmap_header({4, 1}, 8, 0, 1), 20, {0, 7});
    EXPECT_EQ(saved, Iff_file("PBM ", header + Chunk("CMAP", Zeros(768)) + range(3, 10, 20), {3, 1, 2, 3, 4}));
}

TEST(Iff, Packs_rows_as_it_always_has)
{
    // 126 bytes without a repeat, two short of the longest literal packet.
    const Bytes speckles = Repeated(63, {1, 2});
    // A run of two inside a literal stays there: 2, 3, 3, 4 is one packet. 200 sevens split into
    // 128 and 72, coded 129 and 185. After the speckles the literal takes two of the sevens to
    // reach 128 bytes, and the other two become a run.
    const std::pair<Bytes, Bytes> cases[] = {
        {{1, 2, 2, 2}, {0, 1, 254, 2}},
        {{1, 1, 2, 3, 3, 4}, {255, 1, 3, 2, 3, 3, 4}},
        {Repeated(200, {7}), {129, 7, 185, 7}},
        {speckles + Repeated(4, {7}), Bytes{127} + speckles + Bytes{7, 7, 255, 7}},
    };
    for (const auto& [row, packets] : cases) {
        // The pixels follow 12 bytes of form header, 28 of BMHD and 776 of CMAP, which makes 816.
        EXPECT_EQ(Slice(Saved(Lbm, Image_from({static_cast<int>(row.size()), 1}, row)), 816), Chunk("BODY", packets));
    }
}

TEST(Scx_and_img, Read_raw_rows_and_planes)
{
    const auto scx = [](int planes) { return Text("RIX3") + Le(2, {3, 2}) + Le(1, {175, planes}); };
    // Two planes mean 4 colours, so the palette takes 12 bytes and colour 3 starts at 9. The first
    // row is 101 in plane 0 and 011 in plane 1, which reads as 1, 2, 3.
    const Bytes planar = scx(2) + With(Zeros(12), 9, {63, 32, 0}) + Bytes{0xA0, 0x60, 0, 0x80};
    const std::vector<Pixel_case> cases{
        {"planes", planar, None, Image_of({{1, 2, 3}, {2, 0, 0}})},
        {"cut short", scx(0) + Zeros(768) + Bytes{1, 2, 3, 4}, Damaged, Image_of({{1, 2, 3}, {0, 0, 0}})},
        {"no palette", scx(0) + Zeros(767), Failed},
        {"9 planes", scx(9) + Zeros(2000), Failed},
    };
    Check_pixels(Scx, cases);
    Check_palettes({{"planes", planar, {{3, {255, 130, 0}}, {4, Untouched}}}});
    EXPECT_EQ(Slice(Saved(Scx, Image_buffer({3, 2})), 0, 16), (scx(0) + Bytes{0, 0, 0, 8, 0, 24}));

    const Bytes img = Saved(Img, Image_of({{1, 2}, {3, 4}}));
    EXPECT_EQ(Slice(img, 0, 33),
              (Bytes{1, 0, 0x47, 0x12, 0x6D, 0xB0, 2, 0, 2, 0, 0, 0, 0, 0, 255} + Zeros(17) + Bytes{64}));
    // A header of 128 bytes and a palette of 768 precede the pixels.
    EXPECT_EQ(Slice(img, 896), (Bytes{1, 2, 3, 4}));
    Check_pixels(Img, {{"too wide", With(img, 6, {0, 0x80}), Failed}});
}

TEST(Xpm, Is_written_as_whole_source_that_loads_again)
{
    const Image_buffer image = Image_of({{1, 171}, {10, 0}});
    const Bytes saved = Saved(Xpm, image);
    const std::string text(saved.begin(), saved.end());
    EXPECT_THAT(text, testing::StartsWith("/* XPM */\nstatic char* pixmap[] = {\n\"2 2 256 2\",\n\"00 c #000000\",\n"));
    // Each pixel is two hexadecimal digits, so 171 is AB and 10 is 0A. The list of colours runs up
    // to FF although the picture uses four of them.
    EXPECT_THAT(text, testing::EndsWith("\"FF c #e0e00c\",\n\"01AB\",\n\"0A00\"\n};\n"));
    EXPECT_EQ(Load_bytes(saved).image(), image);
}

Bytes Kcf_header(int bits, int colors, int groups, int size)
{
    // The fields take 12 bytes and zeros fill up to `size`. The cases use both 30 and 32, so the
    // loader has to accept either length.
    return Text("KiSS") + Le(1, {16, bits}) + Le(2, {0, colors, groups}) + Zeros(size - 12);
}

TEST(Palette_files, Overwrite_the_entries_that_they_hold)
{
    const Bytes jasc = Text("JASC-PAL\r\n0100\r\n2\r\n4 5 6\r\n7 8 265\r\n");
    // In the bytes 0xF3, 0x0A the nibbles are red F, blue 3 and green A. Each becomes the top half
    // of a component, with zeros below.
    const Rgb orange{240, 160, 48};
    // A text value is cut to a byte, so 265 reads as 9. In 12 bits, 160 colours set the entries up
    // to 175, and 16 set those up to 31, so 16 more than the file holds. The 24-bit case has 32 +
    // 96 * 3 = 320 bytes, the length of an old palette, and its signature has to decide.
    Check_palettes({
        {"text", jasc, {{0, {4, 5, 6}}, {1, {7, 8, 9}}, {2, Untouched}}},
        {"text as long as a raw palette", jasc + Repeated(768 - jasc.size(), {' '}), {{0, {4, 5, 6}}}},
        {"raw", Repeated(256, {63, 32, 0}), {{255, {255, 130, 0}}}},
        {"old KiSS", Repeated(160, {0xF3, 0x0A}), {{0, orange}, {175, orange}, {176, Untouched}}},
        {"12 bits",
         Kcf_header(12, 16, 1, 30) + Repeated(16, {0xF3, 0x0A}),
         {{0, orange}, {31, orange}, {32, Untouched}}},
        {"too many colours", Kcf_header(12, 256, 2, 32) + Repeated(512, {0xF3, 0x0A}), {{255, orange}}},
        {"as long as an old one",
         Kcf_header(24, 48, 2, 32) + Repeated(96, {4, 5, 6}),
         {{95, {4, 5, 6}}, {96, Untouched}}},
    });
    // Refused are another version number, 257 colours, a word for a number, and a count far beyond
    // the file. The last one has the length of an old palette, but a bit is set in the unused
    // upper nibble of a second byte.
    for (const Bytes& broken :
         {Text("JASC-PAL\n0101\n0\n"), Text("JASC-PAL 0100 257") + Repeated(771, Text(" 1")),
          Text("JASC-PAL\n0100\n1\n1 2 x\n"), Kcf_header(24, 65535, 65535, 32), With(Zeros(320), 319, {16})}) {
        EXPECT_EQ(Load_bytes(broken).error, Failed);
    }
}

TEST(Palette_files, Blacken_the_other_entries_only_on_request)
{
    Config.Clear_palette = true;
    // Each of these files holds fewer than 256 colours. Entry 255 therefore goes from the marker
    // colour to black through the setting and not through the file.
    for (const Bytes& file :
         {Bmp_file({1, 1}, 1, 0, Zeros(8), Zeros(4)), Pcx_file({1, 1}, 4, 1, 1, {0}), Ilbm_row(1, 2, {}, {0}),
          Text("RIX3") + Le(2, {1, 1, 0x100}) + Zeros(7), Zeros(32034), Zeros(320)}) {
        Check_palettes({{"", file, {{255, {}}}}});
    }
}

TEST(Kiss, Writes_the_old_forms_only_when_they_lose_nothing)
{
    const auto repeating = [](Load_save_context& context) { context.palette.fill({0xF8, 0xA8, 0x38}); };
    // The highest pixel decides: 15 still fits the short form of 160 colours with 12 bits, while
    // 16 requires 256 colours with 24 bits. The sample palette has to come back unchanged although
    // its picture ends at 15 too.
    EXPECT_EQ(Saved(Kcf, Image_of({{15}}), repeating), Repeated(160, {0xF3, 0x0A}));
    EXPECT_EQ(Saved(Kcf, Image_of({{16}}), repeating), Kcf_header(24, 256, 1, 30) + Repeated(256, {0xF8, 0xA8, 0x38}));
    EXPECT_EQ(Load_bytes(Saved(Kcf, Image_of({{15}}))).palette, Sample_palette());

    const auto cel = [](int bits, Rect area) {
        return Text("KiSS") + Le(1, {32, bits}) + Le(2, {0, area.width, area.height, area.x, area.y}) + Zeros(16);
    };
    EXPECT_EQ(Saved(Cel, Image_of({{1, 2, 3}, {4, 5, 15}})), (Bytes{3, 0, 2, 0, 0x12, 0x30, 0x45, 0xF0}));
    // Empty rows above and empty columns to the left are cut off and kept as an offset. The empty
    // column on the right stays, so the width is 3 and not 2.
    EXPECT_EQ(Saved(Cel, Image_of({{0, 0, 0, 0}, {0, 0, 16, 0}, {0, 1, 0, 0}})),
              (cel(8, {1, 1, 3, 2}) + Bytes{0, 16, 0, 1, 0, 0}));
    Image_buffer like_pcx({10, 256});
    // Rows take 5 bytes after a header of 4, so this pixel is the low nibble of byte 4 + 12 * 5 +
    // 1 = 65.
    like_pcx.at(3, 12) = 1;  // Where a PCX file has its number of planes.
    const std::vector<Pixel_case> cases{
        {"an old one that starts like PCX", Saved(Cel, like_pcx), None, like_pcx},
        {"a margin", cel(4, {2, 1, 1, 2}) + Bytes{0x50, 0x60}, None, Image_of({{0, 0, 0}, {0, 0, 5}, {0, 0, 6}})},
        {"cut short", cel(8, {0, 0, 1, 2}) + Bytes{9}, Damaged, Image_of({{9}, {0}})},
        {"32 bits", cel(32, {0, 0, 1, 1}) + Zeros(4), Failed},
        {"too wide with its margin", cel(8, {65535, 0, 2, 1}) + Zeros(2), Failed},
    };
    Check_pixels(Cel, cases);
}

Bytes Pkm_file(const Bytes& fields, const Bytes& pixels)
{
    // The bytes 1 and 2 after the signature mark the runs, 1 with a count of one byte and 2 with a
    // count of two. The fields start at offset 780, behind their own length.
    return Text("PKM\0\x01\x02"sv) + Le(2, {3, 2}) + Zeros(768) + Le(2, {std::ssize(fields)}) + fields + pixels;
}

TEST(Pkm, Reads_fields_and_runs)
{
    // The last run has a count of 1, 0, high byte first, so 256 sevens, cut without complaint to
    // the two pixels that are left. Data that ends between runs leaves zeros and is no error
    // either, but data that ends inside a run is damage.
    const std::vector<Pixel_case> cases{
        {"runs", Pkm_file({}, {9, 1, 8, 0, 1, 2, 3, 2, 7, 1, 0, 5}), None, Image_of({{9, 2, 2}, {2, 7, 7}})},
        {"an early end", Pkm_file({}, {1, 8, 4}), None, Image_of({{8, 8, 8}, {8, 0, 0}})},
        {"an end inside a run", Pkm_file({}, {1, 8, 4, 2, 7, 0}), Damaged, Image_of({{8, 8, 8}, {8, 0, 0}})},
        {"a short screen size", Pkm_file({1, 3, 0, 0, 0}, Zeros(6)), Failed},
        {"a field that overruns", Pkm_file({9, 2, 0}, Zeros(6)), Failed},
    };
    Check_pixels(Pkm, cases);

    // A comment of 40 characters is cut to 32, the unknown field 9 is skipped by its length, and
    // the fields 1 and 2 give the screen size and the back colour.
    const Bytes fields = Bytes{0, 40} + Repeated(40, {'c'}) + Bytes{9, 1, 0, 1, 4, 64, 1, 200, 0, 2, 1, 77};
    const Loaded_file file = Load_bytes(Pkm_file(fields, {}));
    EXPECT_EQ(file.comment, std::string(32, 'c'));
    EXPECT_EQ(file.screen_size, (Size{320, 200}));
    EXPECT_EQ(Back_color, 77);
}

TEST(Pkm, Marks_runs_with_the_rarest_colors_of_the_main_page)
{
    ASSERT_TRUE(Init_main_and_spare_pages({2, 1}));
    // The main page uses 1 and 3, so 0 and 2 are free there. The picture to be saved does contain
    // both, which shows that the markers come from the page and not from the picture.
    Copy_block_between_buffers(Image_of({{1, 3}}).view(), Main_page().layer(0));
    Back_color = 77;

    const Bytes pixels = Repeated(65536, {9}) + Bytes{2, 0, 0, 5, 5, 6, 6, 6} + Repeated(248, {7});
    const Bytes saved = Saved(Pkm, Image_from({256, 257}, pixels), [](auto& context) { context.comment = "Hi"; });
    EXPECT_EQ(Slice(saved, 4, 2), (Bytes{2, 0}));
    EXPECT_EQ(Slice(saved, 778, 15), (Bytes{13, 0, 0, 2, 'H', 'i', 1, 4, 64, 1, 240, 0, 2, 1, 77}));
    // 65536 nines are a run of 65535 and a single pixel. The lone 2 equals a marker and has to be
    // a run of 1. Two 5s stay as they are, because a run would take three bytes, and a run starts
    // to be used at three 6s.
    EXPECT_EQ(Slice(saved, 793), (Bytes{0, 9, 255, 255, 9, 2, 2, 1, 2, 0, 2, 5, 5, 2, 6, 3, 2, 7, 248}));
    EXPECT_EQ(Slice(Saved(Pkm, Image_of({{4}})), 778, 3), (Bytes{9, 0, 1}));
}

TEST(Atari_st, Keeps_four_bits_of_each_component_and_of_each_color_on_a_fixed_screen)
{
    // The lowest of a component's four bits is stored above the other three. So 8 means 1, or 16
    // of 255, and 1 means 2, or 32: the word 0x0818 is (16, 32, 16).
    Check_palettes({{"",
                     With(Zeros(32066), 2, {0xFF, 0xFF, 0x08, 0x18}),
                     {{0, {240, 240, 240}}, {1, {16, 32, 16}}, {16, Untouched}}}});
    const auto orange = [](Load_save_context& context) { context.palette = {{{255, 128, 17}}}; };
    // Pixel 17 keeps its low four bits, 1, and sets the first bit of plane 0. Pixel 8 sets the
    // second bit of plane 3, whose word starts 6 bytes later. The palette word 0x0F48 stands for
    // the levels 15, 8 and 1.
    EXPECT_EQ(Saved(Pi1, Image_of({{17, 8}}), orange),
              With(With(Zeros(32066), 2, {0x0F, 0x48}), 34, {0x80, 0, 0, 0, 0, 0, 0x40}));
    EXPECT_EQ(Load_bytes(Saved(Neo, Image_buffer({321, 201}, 3))).image(), Image_buffer({320, 200}, 3));
    for (const Bytes& stranger : {Zeros(32035), With(Zeros(32128), 1, {1})}) {
        EXPECT_EQ(Load_bytes(stranger).error, Failed);
    }
}

TEST(Atari_st, Packs_each_plane_alone_and_unpacks_across_them)
{
    const Bytes header = Bytes{128, 0} + Zeros(32);
    const Image_buffer full({320, 200}, 15);
    // A screen is 32000 bytes. 250 runs of 128 fill it exactly, though each crosses several plane
    // rows of 40 bytes. 249 runs of 129 give 32121, too many, and 249 of 128 give 31872, too few
    // to load at all.
    const std::vector<Pixel_case> cases{
        {"across planes", header + Repeated(250, {129, 255}), None, full},
        {"past the end", header + Repeated(249, {128, 255}), Damaged, full},
        {"cut short", header + Repeated(249, {129, 255}), Failed},
    };
    Check_pixels(Pc1, cases);
    // Packing stops at the end of each plane row: a run of 39 and a last byte on its own, for 4
    // planes in 200 rows. 16 zeros end the file.
    EXPECT_EQ(Slice(Saved(Pc1, full), 34), Repeated(800, {218, 255, 0, 255}) + Zeros(16));

    // Each group of four bytes packs into five, a literal of two and a run of two, so 40 bytes
    // grow to 51. The buffers have to allow for more than the raw size.
    const Bytes worst_plane = Repeated(9, {1, 2, 2, 2}) + Bytes{3, 4, 5, 6};
    Image_buffer worst({320, 200});
    for (int i = 0; Color & pixel : worst.pixels) {
        // Takes the bits of the 40 bytes from the left and repeats them in each row. The colour 15
        // sets all four planes alike.
        pixel = worst_plane[i / 8 % 40] << i % 8 & 0x80 ? 15 : 0;
        ++i;
    }
    const Bytes saved = Saved(Pc1, worst);
    EXPECT_EQ(Slice(saved, 34, 51), (Repeated(9, {1, 1, 2, 255, 2}) + Bytes{2, 3, 4, 5, 0, 6}));
    Check_pixels(Pc1, {{"the worst case", saved, None, worst}});
}

TEST(Cpc, Interleaves_pixels_and_lines_in_the_mode_of_the_scaler)
{
    Image_buffer image({320, 203});
    Copy_block_between_buffers(Image_of({{5, 10}, {15, 0}}).view(), image.view());
    // The first pixel of the second character line, which belongs one line length after the start.
    // The height of 203 leaves three rows over, which are not written.
    image.at(0, 8) = 1;
    const std::tuple<Pixel_scaler, int, Bytes> cases[] = {{Pixel_scaler::Double, 80, {0x84, 0x88}},
                                                          {Pixel_scaler::Tall2, 40, {0x80, 0x80}}};
    for (const auto& [scaler, line_length, bytes] : cases) {
        Pixel_ratio = scaler;
        // The eight rows of a character line lie 2048 bytes apart, and the file ends with the last
        // byte in use. Double keeps two bits of a pixel, so 5, 10 are stored as 1, 2, or 0x84.
        // Tall2 keeps one bit, which gives 0x80.
        const Bytes memory = With(With(Zeros(7 * 2048 + 25 * line_length), 0, {bytes[0]}), 2048, {bytes[1]});
        EXPECT_EQ(Saved(Cpc, image), With(memory, line_length, {0x80}));
    }

    Pixel_ratio = Pixel_scaler::Wide;
    EXPECT_EQ(Slice(Saved(Cpc, Image_from({3, 8}, {5, 10, 15})), 0, 3), (Bytes{0xA5, 0xAA, 0}));
    // Seven rows don't fill one character line of eight, so the save fails.
    EXPECT_THAT(Saved(Cpc, Image_buffer({4, 7})), testing::IsEmpty());
}

TEST(Cpc, Starts_a_picture_that_wraps_round_at_the_first_byte_written_once)
{
    testing::internal::CaptureStdout();
    // 50 character lines of 80 bytes take 4000, but a block holds 2048. The last 1952 bytes
    // overwrite the first, so the file starts at 1952, past the last address written twice, 1951.
    EXPECT_EQ(Saved(Cpc, Image_buffer({320, 400})).size(), 16384U - 1952);
    // 32 lines of 128 bytes are 4096, exactly twice a block. No byte is written just once, so
    // there is no place to start.
    EXPECT_THAT(Saved(Cpc, Image_buffer({512, 256})), testing::IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("l'adresse m\xE9moire 1951\n"));
}

TEST(Cpc, Lays_a_picture_out_for_any_setting_of_the_video_controller)
{
    const Image_buffer image = Image_from({5, 2}, {13, 14, 15, 0, 1, 2});
    // Mode 3 has two pixels to a byte and four colours, so 13, 14 are stored as 1, 2. A character
    // is two bytes, and 5 pixels need two characters. With one row to a character line, the second
    // row follows directly after 4 bytes.
    const Crtc_image unofficial = Convert_to_crtc_layout(image.view(), {.mode = 3, .character_lines = 1});
    EXPECT_EQ(unofficial.characters_per_line, 2);
    EXPECT_EQ(unofficial.bytes, (Bytes{0x84, 0x88, 0x80, 0, 0x08, 0, 0, 0}));

    // The second character wraps round to the start of the last 16 KB.
    const Crtc_image moved =
        Convert_to_crtc_layout(image.view(), {.mode = 3, .character_lines = 2, .start_address = 0x33FF});
    // The low ten bits of the address, 0x3FF, count characters of two bytes, so the picture starts
    // at 2046. Its second character wraps round to 0, and the second row starts 2048 further on,
    // at 4094.
    EXPECT_EQ(moved.bytes, With(With(With(Zeros(4096), 0, {0x80}), 2046, {0x84, 0x88}), 4094, {0x08}));
}

TEST(C64, Tells_the_kind_of_dump_by_its_size)
{
    // 0x1B holds the pairs 00, 01, 10 and 11. They select the background 6, the upper nibble 2 and
    // the lower nibble 11 of the screen byte, and the 7 of the colour byte. The upper nibbles F
    // have to be ignored.
    const Bytes multicolor =
        With(Zeros(8000), 9, {0x1B}) + Repeated(1000, {0x2B}) + Repeated(1000, {0xF7}) + Bytes{0xF6};
    const std::tuple<Bytes, const char*, Bytes> cases[] = {
        {With(Zeros(1000), 9, {0x90}), "C64 screen, no addr", {0, 1, 1, 0}},
        {Bytes{0, 0xA0} + With(Zeros(8000), 9, {0x90}), "C64 bitmap, load at $a000", {0, 1, 1, 0}},
        {With(Zeros(8000), 9, {0x90}) + Repeated(1000, {0x39}), "C64 hires, no addr", {3, 9, 9, 3}},
        {Bytes{0, 0x60} + multicolor, "C64 multicolor, load at $6000", {6, 2, 11, 7}},
    };
    for (const auto& [bytes, comment, second_cell] : cases) {
        const Loaded_file file = Load_bytes(bytes);
        EXPECT_EQ(file.comment, comment);
        // Byte 9 of a bitmap is the second row of the second cell, since a cell takes 8 bytes. A
        // cell is a fortieth of the width, 8 pixels or 4 wide ones.
        EXPECT_EQ(Slice(file.image().pixels, file.size.width + file.size.width / 40, 4), second_cell) << comment;
        EXPECT_EQ(file.aspect, file.size.width == 160 ? Pixel_aspect::Wide : Pixel_aspect::Square);
        EXPECT_EQ(file.palette[14], (Rgb{108, 94, 181}));
    }
}

class C64_saving : public testing::Test {
protected:
    // The numbers by which choose() finds the two controls in the window of the saver.
    enum Control { Data = 3, Address };

    /// Starts to save a picture of one colour, but for the first pixels of its top row.
    Test_user& save(Size size, Color fill, const Bytes& first_pixels)
    {
        // The picture and the result are members because the save may still be waiting in its
        // window when this returns. They have to outlive the call that started it.
        image = Image_buffer(size, fill);
        std::ranges::copy(first_pixels, image.pixels.begin());
        return user.run([this] { saved = Saved(C64, image); });
    }

    Image_buffer image;
    Bytes saved;
    // Declared last and so destroyed first, while the image and the result that a running save
    // refers to still exist.
    Test_user user;
};

TEST_F(C64_saving, Writes_the_parts_that_the_user_chooses_and_offers_them_again)
{
    save({320, 200}, 9, {9, 3}).press(SDLK_RETURN);
    // The first cell has 9 as its clear bits and 3 as the set one, hence 0x40 with the screen byte
    // 0x39. Cells of one colour are written with all bits set and that colour in both nibbles.
    EXPECT_EQ(saved, Bytes{0x40} + Zeros(7) + Repeated(7992, {0xFF}) + Bytes{0x39} + Repeated(999, {0x99}));

    const Bytes multicolor_pixels{6, 11, 2, 12, 1};
    save({160, 200}, 6, multicolor_pixels).choose(Address, "$6000").click_label("Save");
    // The pixels 6, 11, 2, 12 become the pairs 00, 10, 01, 11, or 0x27. The second cell uses only
    // 1 and the background, and its screen byte 0x1B still carries the 11 of the first. The cells
    // that follow repeat that byte.
    EXPECT_EQ(saved, (Bytes{0, 0x60} + With(With(Zeros(8000), 0, {0x27}), 8, {0x40}) + Bytes{0x2B} +
                      Repeated(999, {0x1B}) + Repeated(1000, {12}) + Bytes{6}));

    save({160, 200}, 6, multicolor_pixels).choose(Data, "Color").press(SDLK_RETURN);
    // The address was not chosen this time: $6000 is remembered from the save before.
    EXPECT_EQ(saved, (Bytes{0, 0x60} + Repeated(1000, {12})));

    for (const Key_code cancel : {Key_code{SDLK_ESCAPE}, Platform_cancel_key}) {
        // A value that no cancelled save returns, so an empty result afterwards shows that the
        // save did finish.
        saved = {1};
        save({160, 200}, 6, {});
        EXPECT_TRUE(user.sees("Color") && user.sees("$6000"));
        user.press(cancel);
        EXPECT_EQ(user.window_title(), "") << cancel;
        EXPECT_THAT(saved, testing::IsEmpty()) << cancel;
    }
}

TEST_F(C64_saving, Refuses_what_the_machine_cannot_show)
{
    // The flag tells whether the window comes before the refusal. 17 colours, the sixteen listed
    // and the fill of 0, and a wrong size are refused at once, but the contents of cells are
    // checked after Save. In the cell cases the fill adds a colour to those listed: three in 8x8
    // and five in 4x8.
    const std::tuple<Size, Bytes, bool, const char*> cases[] = {
        {{320, 200}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, false, "Error: Max 16 colors"},
        {{320, 199}, {}, false, "must be 320x200 or 160x200"},
        {{320, 200}, {1, 2}, true, "More than 2 colors in 8x8 pixels"},
        {{320, 200}, {16}, true, "Color above 15 used"},
        {{160, 200}, {1, 2, 3, 4}, true, "More than 4 colors in 4x8"},
        {{160, 200}, {16}, true, "Color above 15 used"},
    };
    for (const auto& [size, pixels, asks_first, warning] : cases) {
        SCOPED_TRACE(warning);
        saved = {1};
        save(size, 0, pixels);
        if (asks_first) user.click_label("Save");
        EXPECT_TRUE(user.sees(warning));
        user.press(SDLK_RETURN);
        EXPECT_THAT(saved, testing::IsEmpty());
    }
}

}  // namespace
