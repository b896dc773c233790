/*
 * Sends generated pictures through the savers and loaders and checks what comes back. One table of
 * samples is saved and loaded again, then saved under a tight limit on file size to see that the
 * old file and its backup survive. Two further tables run Netpbm and ImageMagick commands in a
 * scratch directory, one making files for our loader and one reading files from our saver, with
 * pixels compared as colours rather than as indices. The remaining tests build awkward files for
 * the image library and check how file names are completed and backups named.
 */
#include "core/error.h"
#include "core/scoped.h"
#include "core/text.h"
#include "files/format_table.h"
#include "files/sample_files.h"
#include "support/test_user.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

namespace {

using enum File_format;
using testing::ElementsAre;

// 67 is a multiple of neither 8 nor 2, so a format that packs pixels into bytes or pads its rows
// has a partly filled end of row to get right.
constexpr Size Odd_size{67, 35};
constexpr Size Home_computer_size{320, 200};

/// A picture that the format holds without loss, but for the bits of each component beyond `palette_bits`.
struct Sample {
    File_format format;
    Size size;
    int colors;
    int palette_bits = 8;  ///< 0 for a format with a fixed palette.
};

// The last four Cel sizes follow from its short form, a header of 4 bytes and then two pixels to a
// byte: 24x83 takes 4 + 12 * 83 = 1000 bytes, 8x191 takes 4 + 4 * 191 = 768 and 8x79 takes 4 + 4 *
// 79 = 320. A width of 128 makes the file start with the bytes 128 and 0.
constexpr Sample Samples[] = {
    {Gif, Odd_size, 256},
    {Gif, Home_computer_size, 256},
    {Gif, {1, 1}, 1},
    {Png, Odd_size, 256},
    {Bmp, Odd_size, 256},
    {Pcx, Odd_size, 256},
    {Pkm, Odd_size, 256, 6},
    {Lbm, Odd_size, 256},
    {Lbm, Home_computer_size, 2},
    {Img, Odd_size, 256},
    {Scx, Odd_size, 256, 6},
    {Pi1, Home_computer_size, 16, 3},
    {Pc1, Home_computer_size, 16, 3},
    {Cel, Odd_size, 16, 0},
    {Cel, Odd_size, 256, 0},
    // As long as a memory dump, a raw palette and an old KiSS palette; and one that starts like packed Degas.
    {Cel, {24, 83}, 16, 0},
    {Cel, {8, 191}, 16, 0},
    {Cel, {8, 79}, 1, 0},
    {Cel, {128, 9}, 16, 0},
    {Neo, Home_computer_size, 16, 3},
    {Kcf, Odd_size, 16, 4},
    {Pal, Odd_size, 256},
    {C64, Home_computer_size, 2, 0},
    {C64, {160, 200}, 4, 0},
    {Cpc, {160, 200}, 16},
    {Xpm, Odd_size, 256},
};

Palette Top_bits(Palette palette, int colors, int bits)
{
    // Eight ones are shifted until `bits` of them lie over the component: 3 gives 0x1FE0, which
    // keeps 0xE0 of a byte, and 8 gives 0xFF. With 0 the mask is 0xFF00, which clears the
    // component, so fixed palettes compare as equal.
    const int mask = 0xFF00 >> bits;
    for (Rgb& rgb : palette) rgb = Make_rgb(rgb.red & mask, rgb.green & mask, rgb.blue & mask);
    // Entries past the sample's own colours are blackened on both sides of the comparison, so they
    // can't decide it. `colors` must not exceed the size of the palette.
    std::fill(palette.begin() + colors, palette.end(), Rgb{});
    return palette;
}

/// Accepts whatever the format offers in a window of its own.
File_error Save_as(Test_user& user, Load_save_context& context, Old_file old_file = Old_file::Discard)
{
    // Stays empty while the save has not returned, which is how a format with a window shows
    // itself. Return then accepts that window. If the save is still not done after that, value()
    // throws instead of returning a made-up result.
    std::optional<File_error> error;
    user.run([&] { error = Save_image(context, old_file); });
    if (!error) user.press(SDLK_RETURN);
    return error.value();
}

TEST(Every_format, Reads_back_what_it_wrote_whatever_the_file_is_called)
{
    Test_user user;
    for (const Sample& sample : Samples) {
        const File_format_entry& format = Find_file_format(sample.format);
        // A format without a loader can't take part in the round trip, but the test of failing
        // writes below still covers it.
        if (!format.load) continue;
        SCOPED_TRACE(format.label);
        const Scratch_directory directory;
        const Image_buffer image = Sample_image(sample.size, sample.colors);
        // The name has no extension, and Load_file() is not told the format either, so the loader
        // has to recognise the file by its contents.
        Load_save_context context = Context_for_saving(directory / "picture", sample.format, image);
        ASSERT_EQ(Save_as(user, context), File_error::None);

        const Loaded_file file = Load_file(directory / "picture");
        ASSERT_EQ(file.error, File_error::None);
        EXPECT_EQ(file.format_id, sample.format);
        // Both palettes go through the same mask, so the bits that the format can't hold don't
        // count as a difference. For Pi1 that leaves the top three bits of each component in the
        // first 16 entries.
        EXPECT_EQ(Top_bits(file.palette, sample.colors, sample.palette_bits),
                  Top_bits(context.palette, sample.colors, sample.palette_bits));
        // A palette file has no pixels to compare with the sample.
        if (!format.holds.palette_only) {
            EXPECT_EQ(file.image(), image);
        }
    }
}

/// Saves as if the disk had room for only so many bytes in a file.
File_error Save_with_room_for(rlim_t bytes, Test_user& user, Load_save_context& context)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary process
    // could not raise it again afterwards.
    const rlimit tight{bytes, usual.rlim_max};
    // A write beyond the limit raises this signal, which by default ends the process. Once it is
    // ignored, the write fails with an error that the saver can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The limit holds for the whole process, so it has to go before the test writes its next file.
    // The guard runs after Save_as() has produced the result, and also if that throws.
    const At_scope_exit lift([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    return Save_as(user, context, Old_file::Keep_as_backup);
}

TEST(Every_format, Leaves_the_old_file_and_its_backup_alone_when_a_write_fails)
{
    Test_user user;
    // Static, so that the hook below can count without capturing anything.
    static int flashes;
    Error_flash_hook = [] { ++flashes; };

    for (const Sample& sample : Samples) {
        SCOPED_TRACE(Find_file_format(sample.format).label);
        const Scratch_directory directory;
        const Image_buffer image = Sample_image(sample.size, sample.colors);
        Load_save_context context = Context_for_saving(directory / "pic.x", sample.format, image);
        // This first save, without a limit, serves to measure the file. The limits below are
        // fractions of that size.
        ASSERT_EQ(Save_as(user, context), File_error::None);
        const std::size_t size = Read_bytes(directory / "pic.x").size();
        // Short texts replace the saved picture, so a file that was touched or swapped is
        // recognised by its contents. For pic.x the backup is called pic.BAK.
        Write_text(directory / "pic.x", "old");
        Write_text(directory / "pic.BAK", "older");

        constexpr int steps = 8;
        for (int step = 0; step <= steps; ++step) {
            flashes = 0;
            // The room grows from nothing to one byte too few: a file of 1001 bytes is tried with
            // 0, 125, 250 and so on up to 1000. The write thus breaks off near the start, in the
            // middle and at the very last byte.
            EXPECT_EQ(Save_with_room_for((size - 1) * step / steps, user, context), File_error::Failed);
            EXPECT_EQ(flashes, 1);
            // The list must match exactly, so a temporary file left behind by the failed save
            // would show up here too.
            EXPECT_THAT(directory.names(), ElementsAre("pic.BAK", "pic.x"));
            EXPECT_EQ(Read_text(directory / "pic.x"), "old");
            EXPECT_EQ(Read_text(directory / "pic.BAK"), "older");
        }

        // With room for exactly the whole file the same save succeeds, which shows that the limit
        // caused the failures above. What was the old file is now the backup, in place of the
        // older one.
        EXPECT_EQ(Save_with_room_for(size, user, context), File_error::None);
        EXPECT_EQ(Read_text(directory / "pic.BAK"), "old");
    }
}

std::string As_ppm(Size size, const std::vector<Rgb>& colors)
{
    // The pixels are copied as raw memory, which relies on Rgb being three bytes in the order red,
    // green, blue. The explicit length keeps zero bytes in the string. A picture of 2x1 becomes 11
    // bytes of header and 6 of pixels.
    return Format("P6\n%d %d\n255\n", size.width, size.height) +
           std::string(reinterpret_cast<const char*>(colors.data()), colors.size() * sizeof(Rgb));
}

/// What becomes of a colour on its way through another program's file into ours.
enum class Colors { Exact, Truecolor };

// One command to run and what our loader should make of its result. The colour count goes into the
// generated picture, not into the command.
struct Foreign_file {
    const char* command;  ///< Makes "out" of "in.ppm".
    File_format format;
    int colors;
    Colors result = Colors::Exact;
    Size size = Odd_size;
};

// Several commands recur with other counts of colours, because these programs tend to pick the
// depth of a file by that count. The interlaced pictures of 3x2 leave some passes empty: GIF has
// no row 4 or 2 to send in its second and third pass, and PNG no column 4 for its second.
constexpr Foreign_file Foreign_files[] = {
    {"pamtogif in.ppm >out", Gif, 2},
    {"pamtogif in.ppm >out", Gif, 16},
    {"pamtogif in.ppm >out", Gif, 256, Colors::Exact, Home_computer_size},
    {"pamtogif -noclear in.ppm >out", Gif, 256, Colors::Exact, Home_computer_size},
    {"pamtogif -nolzw in.ppm >out", Gif, 5},
    {"pamtogif -interlace in.ppm >out", Gif, 100},
    {"pamtogif -interlace in.ppm >out", Gif, 2, Colors::Exact, {3, 2}},
    {"convert in.ppm gif87:out", Gif, 256},
    {"convert in.ppm -interlace GIF gif:out", Gif, 4},
    {"pnmtopng in.ppm >out", Png, 2},
    {"pnmtopng in.ppm >out", Png, 4},
    {"pnmtopng -interlace in.ppm >out", Png, 16},
    {"pnmtopng -interlace in.ppm >out", Png, 3, Colors::Exact, {3, 2}},
    {"pnmtopng in.ppm >out", Png, 256},
    {"pnmtopng -force -interlace in.ppm >out", Png, 256, Colors::Truecolor},
    {"convert in.ppm png8:out", Png, 200},
    {"convert in.ppm png24:out", Png, 256, Colors::Truecolor, Home_computer_size},
    {"convert in.ppm png32:out", Png, 256, Colors::Truecolor},
    {"convert in.ppm png64:out", Png, 256, Colors::Truecolor},
    {"ppmtobmp -bpp=1 in.ppm >out", Bmp, 2},
    {"ppmtobmp -bpp=4 in.ppm >out", Bmp, 16},
    {"ppmtobmp -bpp=8 in.ppm >out", Bmp, 256},
    {"ppmtobmp -bpp=24 in.ppm >out", Bmp, 256, Colors::Truecolor},
    {"convert in.ppm -type Palette bmp3:out", Bmp, 11},
    {"convert in.ppm -type Palette -compress RLE bmp3:out", Bmp, 200},
    {"convert in.ppm -type TrueColor bmp3:out", Bmp, 256, Colors::Truecolor},
    {"ppmtopcx in.ppm >out", Pcx, 2},
    {"ppmtopcx in.ppm >out", Pcx, 4},
    {"ppmtopcx in.ppm >out", Pcx, 8},
    {"ppmtopcx in.ppm >out", Pcx, 16},
    {"ppmtopcx -packed in.ppm >out", Pcx, 4},
    {"ppmtopcx -packed in.ppm >out", Pcx, 16},
    {"ppmtopcx -xpos=5 -ypos=9 in.ppm >out", Pcx, 256},
    {"ppmtopcx -24bit in.ppm >out", Pcx, 256, Colors::Truecolor},
    {"convert in.ppm -type Palette pcx:out", Pcx, 200},
    {"convert in.ppm -type Palette -compress None pcx:out", Pcx, 200},
    {"convert in.ppm -type TrueColor pcx:out", Pcx, 256, Colors::Truecolor},
    {"convert in.ppm -type TrueColorAlpha pcx:out", Pcx, 256, Colors::Truecolor},
    {"ppmtoilbm in.ppm >out", Lbm, 2},
    {"ppmtoilbm in.ppm >out", Lbm, 7},
    {"ppmtoilbm -nocompress in.ppm >out", Lbm, 32},
    {"ppmtoilbm -maxplanes 8 in.ppm >out", Lbm, 50},
    {"ppmtoilbm -maxplanes 8 in.ppm >out", Lbm, 100},
    {"ppmtoilbm -maxplanes 8 in.ppm >out", Lbm, 200, Colors::Exact, Home_computer_size},
    // These two scale a component down to three bits, where we keep its top three: stretched by about 8/7 first,
    // each rounds to the level that we take.
    {"pamfunc -multiplier=1.14 in.ppm | ppmtopi1 >out", Pi1, 16, Colors::Exact, Home_computer_size},
    {"pamfunc -multiplier=1.14 in.ppm | ppmtoneo >out", Neo, 16, Colors::Exact, Home_computer_size},
    // What SDL_image reads counts as GIF in the context. The rows of its surface are padded.
    {"cp in.ppm out", Gif, 256, Colors::Truecolor},
    {"convert in.ppm -type TrueColor tiff:out", Gif, 256, Colors::Truecolor},
    // A first column left of 0 and a last one right of it, which only the library reads.
    {"ppmtopcx -xpos=-2 -ypos=-3 in.ppm >out", Gif, 256},
    {"ppmtopcx -24bit -xpos=-2 in.ppm >out", Gif, 256, Colors::Truecolor},
};

TEST(Other_programs, Write_files_that_load_with_the_right_colors)
{
    for (const Foreign_file& foreign : Foreign_files) {
        SCOPED_TRACE(Format("%s, %d colours", foreign.command, foreign.colors));
        const Scratch_directory directory;
        // The expected picture is a list of colours, one for each pixel, and not of indices, since
        // the other program is free to order its palette differently.
        std::vector<Rgb> colors = Colors_of(Sample_image(foreign.size, foreign.colors), Sample_palette());
        Write_text(directory / "in.ppm", As_ppm(foreign.size, colors));
        ASSERT_TRUE(Run_in(directory, foreign.command));
        // A truecolour file is reduced to 3 bits of red, 3 of green and 2 of blue, so the expected
        // colours are cut the same way: (0x37, 0x9F, 0xFF) becomes (0x20, 0x80, 0xC0).
        if (foreign.result == Colors::Truecolor) {
            for (Rgb& rgb : colors) rgb = Make_rgb(rgb.red & 0xE0, rgb.green & 0xE0, rgb.blue & 0xC0);
        }

        const Loaded_file file = Load_file(directory / "out");
        ASSERT_EQ(file.error, File_error::None);
        EXPECT_EQ(file.format_id, foreign.format);
        EXPECT_EQ(file.size, foreign.size);
        EXPECT_EQ(Colors_of(file.image(), file.palette), colors);
    }
}

struct Foreign_reader {
    const char* command;  ///< Makes "out.ppm" of "in".
    File_format format;
    Size size = Odd_size;
    int colors = 256;
};

// The commands bring their output to 8 bits a component, because the result is compared with a
// header that says 255. For the Atari formats the mask undoes the stretching of 3 bits to 8: level
// 5 comes out as 182, or 0xB6, and 0xE0 leaves 0xA0, which is 5 in the top three bits.
constexpr Foreign_reader Foreign_readers[] = {
    {"giftopnm in >out.ppm", Gif},
    {"giftopnm in >out.ppm", Gif, Home_computer_size},
    {"convert gif:in -depth 8 out.ppm", Gif, Home_computer_size},
    {"pngtopam in >out.ppm", Png},
    {"convert png:in -depth 8 out.ppm", Png},
    {"bmptopnm in >out.ppm", Bmp},
    {"convert bmp:in -depth 8 out.ppm", Bmp},
    {"pcxtoppm in >out.ppm", Pcx},
    {"convert pcx:in -depth 8 out.ppm", Pcx},
    {"ilbmtoppm in >out.ppm", Lbm, {66, 35}},  // It does not expect the byte that pads a row of odd width.
    {"ilbmtoppm in >out.ppm", Lbm, Home_computer_size},
    {"xpmtoppm in | pamdepth 255 >out.ppm", Xpm},
    {"convert xpm:in -depth 8 out.ppm", Xpm},
    {"pi1toppm in | pamdepth 255 | pamfunc -andmask=0xE0 >out.ppm", Pi1, Home_computer_size, 16},
    {"pc1toppm in | pamdepth 255 | pamfunc -andmask=0xE0 >out.ppm", Pc1, Home_computer_size, 16},
    {"neotoppm in | pamdepth 255 | pamfunc -andmask=0xE0 >out.ppm", Neo, Home_computer_size, 16},
};

TEST(Other_programs, Read_our_files_exactly)
{
    for (const Foreign_reader& reader : Foreign_readers) {
        SCOPED_TRACE(reader.command);
        const Scratch_directory directory;
        const Image_buffer image = Sample_image(reader.size, reader.colors);
        Load_save_context context = Context_for_saving(directory / "in", reader.format, image);
        // Called directly and not through Save_as(), so a format in this table must not wait for
        // an answer from the user.
        ASSERT_EQ(Save_image(context), File_error::None);

        ASSERT_TRUE(Run_in(directory, reader.command));
        // Compares the whole file, header included. EXPECT_TRUE keeps a failure from printing two
        // binary pictures.
        EXPECT_TRUE(Read_text(directory / "out.ppm") == As_ppm(reader.size, Colors_of(image, context.palette)));
    }
}

TEST(Image_library, Gets_a_file_with_its_signature_even_at_the_size_of_a_memory_dump)
{
    // These are also lengths of dumps: 9000 is a C64 bitmap of 8000 bytes with 1000 of screen, and
    // 10003 a multicolor one with its address. The picture takes 17 bytes and zeros fill the rest,
    // so the signature has to win over the length.
    for (const std::size_t size : {9000, 10003, 32034, 32128}) {
        const std::string picture = As_ppm({2, 1}, {{255, 0, 0}, {0, 0, 255}});
        Bytes bytes(picture.begin(), picture.end());
        bytes.resize(size);
        // Red keeps its top three bits in bits 5 to 7 and blue its top two in bits 0 and 1, hence
        // 0xE0 and 0x03.
        EXPECT_EQ(Load_bytes(bytes).image(), Image_of({{0xE0, 0x03}})) << size;
    }
}

TEST(Image_library, Gets_a_bitmap_with_a_newer_header_even_at_the_size_of_a_memory_dump)
{
    const Scratch_directory directory;
    ASSERT_TRUE(Run_in(directory, "convert -size 16x18 xc:red -type TrueColor bmp:out"));
    // 18 rows of 48 bytes make 864, and the headers add 138. The total equals a C64 screen of 1000
    // bytes behind a load address of 2, and the test means nothing at another size.
    ASSERT_EQ(Read_bytes(directory / "out").size(), 1002U);
    EXPECT_EQ(Load_file(directory / "out").image(), Image_buffer({16, 18}, 0xE0));
}

TEST(Image_library, Is_not_shown_a_broken_xpm)
{
    const std::pair<std::string, File_error> cases[] = {
        {"\"ab\",\n\"ba\"\n};\n", File_error::None}, {"\"ab\",\n\"ba\"};", File_error::None},
        {"\"ab\"\n\"ba\"\n", File_error::Failed},    {"\"ab\",\n\"b", File_error::Failed},
        {"\"ab\"\n};\n", File_error::Failed},        {"\"ab\",\n\"bz\"\n};\n", File_error::Failed},
    };
    // The header promises two rows of two pixels from the colours a and b. Line breaks are
    // optional, but a missing comma or closing brace, a string that does not end, a missing row
    // and the unknown colour z each fail.
    for (const auto& [rows, error] : cases) {
        const std::string text =
            "/* XPM */\nstatic char* p[] = {\n\"2 2 2 1\",\n\"a c #000000\",\n\"b c #FF0000\",\n" + rows;
        EXPECT_EQ(Load_bytes({text.begin(), text.end()}).error, error) << rows;
    }
}

TEST(Image_library, Keeps_the_top_of_components_of_more_than_8_bits)
{
    // Ten bits for each colour, above two that are not used.
    const std::string pixels{'\0', '\0', '\xC0', '\xFF', '\0', '\0', '\x20', '\0', '\xFC', '\x0F', '\0', '\0'};
    // Read as a little-endian number the second pixel is 0x00200000, so its green is 0x200 of 10
    // bits. That is 0x80 of 8 bits, whose top three bits, 100, become 0x10 in the index. Its low
    // eight bits would give 0.
    const std::string bitmap =
        Newest_bitmap({3, 1}, 32, Bitmap_compression::Bit_fields, pixels, {0xFFC00000, 0x003FF000, 0x00000FFC});
    EXPECT_EQ(Load_bytes({bitmap.begin(), bitmap.end()}).image(), Image_of({{0xE0, 0x10, 0x03}}));
}

TEST(Image_library, Is_not_shown_a_pcx_that_would_lead_it_astray)
{
    // The first column lies past the last, as we read the header, so the file is the library's; it reads them as
    // signed.
    const auto pcx = [](int right, int bottom, int line_length, Bytes data) {
        // The first column is 0xFFFF, or -1 when signed, so the picture is two pixels wider than
        // `right`: 9 gives 11 and 62 gives 64. The height is `bottom` + 1.
        Bytes bytes{
            10, 5, 1, 8, 0xFF, 0xFF, 0, 0, static_cast<std::uint8_t>(right), 0, static_cast<std::uint8_t>(bottom), 0};
        // Zeros up to offset 65, where the number of planes and the length of a line belong. The
        // second resize completes the header of 128 bytes, after which the data starts.
        bytes.resize(65);
        bytes.insert(bytes.end(), {1, static_cast<std::uint8_t>(line_length), 0, 1, 0});
        bytes.resize(128);
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    };
    // 11 pixels in lines of 2: it would copy them from beyond its own memory.
    EXPECT_EQ(Load_bytes(pcx(9, 0, 2, {7, 7, 7, 7})).error, File_error::Failed);
    // 100 lines of 64 from two bytes: it would take the run of 0 as endless, and make up the picture.
    EXPECT_EQ(Load_bytes(pcx(62, 99, 64, {0xC0, 7})).error, File_error::Failed);
}

TEST(File_names, A_backup_is_named_after_what_precedes_the_first_dot)
{
    // Dots in the directory don't count, and the first dot of the name does, so pic.old.gif and
    // pic.gif would share one backup.
    EXPECT_EQ(Make_backup_file_name("/my.art/pic.old.gif"), "/my.art/pic.BAK");
    EXPECT_EQ(Make_backup_file_name("/my.art/pic"), "/my.art/pic.BAK");
    EXPECT_EQ(Make_backup_file_name("PIC.GIF"), "PIC.BAK");
}

TEST(File_names, The_width_completes_the_extension_of_scx)
{
    // Each width is the most that its letter covers: 320 still gives i, while 321 gives q. The
    // letter follows the case of the name, and an extension without a question mark stays, even
    // when the width disagrees.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"a.sc?", 320, "a.sci"}, {"a.sc?", 321, "a.scq"}, {"a.sc?", 640, "a.scf"},
        {"A.SC?", 800, "A.SCN"}, {"a.sc?", 801, "a.sco"}, {"a.sci", 801, "a.sci"},
    };
    for (const auto& [typed, width, resolved] : cases) {
        Load_save_context context{.file_name = typed, .format_id = Scx, .size = {width, 1}};
        Resolve_file_name(context);
        EXPECT_EQ(context.file_name, resolved);
    }
}

}  // namespace
