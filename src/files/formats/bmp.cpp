/*
 * Loads Windows bitmaps into a context and writes them back at 8 bits. Detection and loading both
 * start with Read_header, which leaves the file just past 54 bytes of headers, where a colour
 * table or masks would begin. Load_BMP then goes by the bits of a pixel: up to 8 they are table
 * indices, plain or in runs, and from 16 up they become an Rgb. Both ways read the table or masks
 * first, then seek the pixels, announce the picture and store its rows.
 */
#include "files/formats/bmp.h"

#include "core/arithmetic.h"
#include "files/formats/pixel_rows.h"
#include "files/formats/writing.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view Signature = "BM";
constexpr int Information_size = 40;
constexpr int Header_size = 14 + Information_size;

// The order counts: Load_indexed accepts the first three with a single comparison against Rle4.
enum Compression : std::uint32_t { Uncompressed, Rle8, Rle4, Bit_fields };

/// What follows a count of 0 in run-length data. Anything higher is a number of literal pixels.
enum Escape { End_of_line, End_of_picture, Delta };

struct Header {
    std::uint32_t data_offset = 0;
    std::uint32_t information_size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;  ///< Negative when the rows are stored from the top.
    int bits = 0;
    std::uint32_t compression = Uncompressed;
    std::uint32_t colors_used = 0;

    Size size() const { return {width, std::abs(height)}; }
    // With a height of 200, stored row 0 is y 199; with -200 it is y 0.
    int y_of(int stored_row) const { return height < 0 ? stored_row : height - 1 - stored_row; }
};

struct Masks {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

constexpr Masks Masks_555{0x7C00, 0x03E0, 0x001F};
constexpr Masks Masks_888{0xFF0000, 0x00FF00, 0x0000FF};

// Rows are padded to groups of 4 bytes: 10 pixels of 4 bits are 40 bits, which need two groups, so
// 8 bytes.
int Line_length(int width, int bits)
{
    return Divide_rounding_up(width * bits, 32) * 4;
}

Header Read_header(File_reader& file)
{
    Header header;
    Require(file.matches(Signature));
    file.skip(8);  // The size of the file, and two reserved words.
    header.data_offset = file.dword_le();
    header.information_size = file.dword_le();
    header.width = static_cast<std::int32_t>(file.dword_le());
    header.height = static_cast<std::int32_t>(file.dword_le());
    file.skip(2);  // The number of planes.
    header.bits = file.word_le();
    header.compression = file.dword_le();
    file.skip(12);  // The size of the pixel data, and the resolutions.
    header.colors_used = file.dword_le();
    file.seek(Header_size);
    return header;
}

/// An offset that leaves no room for a colour table or masks says nothing, and then the pixels come next.
void Seek_pixels(File_reader& file, const Header& header)
{
    if (header.data_offset > Header_size) file.seek(header.data_offset);
}

void Read_color_table(Load_save_context& context, File_reader& file, const Header& header)
{
    // A count of 0 stands for a full table, so 16 entries at 4 bits. The check below keeps a
    // larger count from running past the palette.
    const std::uint32_t count = header.colors_used != 0 ? header.colors_used : 1U << header.bits;
    Require(count <= Color_count);
    Clear_palette_if_wanted(context);
    for (Rgb& entry : std::span(context.palette).first(count)) {
        std::array<std::uint8_t, 4> stored;
        file.read(stored);
        // An entry is stored as blue, green, red and an unused byte.
        entry = {stored[2], stored[1], stored[0]};
    }
}

void Read_plain_rows(Load_save_context& context, File_reader& file, const Header& header)
{
    std::vector<std::uint8_t> line(Line_length(header.width, header.bits));
    std::vector<Color> row(header.width);
    for (int i = 0; i < context.size.height; ++i) {
        file.read(line);
        Decode_packed_line(line, header.bits, row);
        Store_context_row(context, {0, header.y_of(i)}, row);
    }
}

void Read_runs(Load_save_context& context, File_reader& file, const Header& header)
{
    const int bits = header.compression == Rle8 ? 8 : 4;
    std::array<std::uint8_t, 256> bytes;
    std::array<Color, 256> pixels;
    Point at;  // In stored rows. It stops just outside the picture, so that no file can make it overflow.
    const auto advance = [&](int dx, int dy) {
        at = {std::min(at.x + dx, context.size.width), std::min(at.y + dy, context.size.height)};
    };
    const auto store = [&](int count) {
        const auto run = std::span(pixels).first(count);
        Decode_packed_line(bytes, bits, run);
        Store_context_row(context, {at.x, header.y_of(at.y)}, run);
        advance(count, 0);
    };
    for (;;) {
        const int count = file.byte();
        const int value = file.byte();
        if (count > 0) {
            // At 4 bits a byte holds two pixels, so a run of 0x12 alternates colours 1 and 2. It
            // then needs only half of these bytes.
            std::fill_n(bytes.begin(), count, value);
            store(count);
        } else if (value == End_of_line) {
            advance(-at.x, 1);
        } else if (value == End_of_picture) {
            return;
        } else if (value == Delta) {
            // Read into a variable first: the order in which a call's arguments are evaluated is
            // not fixed, and the horizontal step comes first in the file.
            const int dx = file.byte();
            advance(dx, file.byte());
        } else {
            // Literal pixels are padded to 16 bits, so 5 pixels of 4 bits take 4 bytes. The
            // longest stretch, 255 pixels of 8 bits, takes 256 and just fills the array.
            file.read(bytes.data(), Divide_rounding_up(value * bits, 16) * 2);
            store(value);
        }
    }
}

void Load_indexed(Load_save_context& context, File_reader& file, const Header& header)
{
    Require(header.compression <= Rle4);
    Read_color_table(context, file, header);
    Seek_pixels(file, header);
    Announce_picture_size(context, header.size());
    if (header.compression == Uncompressed) {
        Read_plain_rows(context, file, header);
    } else {
        Read_runs(context, file, header);
    }
}

/// The highest eight bits under the mask, moved to the top of a byte.
std::uint8_t Extract_bitfield_component(std::uint32_t value, std::uint32_t mask)
{
    // A stretch of neighbouring bits at a time: a usual mask has only one.
    std::uint32_t gathered = 0;
    // For the mask 0x7C00, gap is 17 and length is 5: the five bits land at the top of the byte,
    // and 31 becomes 248. A mask of 0 gives 0.
    for (int count = 0; mask != 0 && count < 8;) {
        const int gap = std::countl_zero(mask);
        const int length = std::min(std::countl_one(mask << gap), 8 - count);
        count += length;
        gathered |= value << gap >> (32 - length) << (8 - count);
        // Shifted in two steps because gap and length can add up to 32, and shifting a 32-bit
        // value by 32 is undefined.
        mask = mask << gap << length;
        value = value << gap << length;
    }
    return static_cast<std::uint8_t>(gathered);
}

void Load_direct(Load_save_context& context, File_reader& file, const Header& header)
{
    Require(header.compression == Uncompressed || header.compression == Bit_fields);
    Masks masks = header.bits == 16 ? Masks_555 : Masks_888;
    // The masks lie right after the headers, so they must be read before Seek_pixels. Braces make
    // the three reads run from left to right.
    if (header.compression == Bit_fields) masks = {file.dword_le(), file.dword_le(), file.dword_le()};
    Seek_pixels(file, header);
    Announce_truecolor_picture(context, header.size());

    const auto decode = [&](const std::uint8_t* stored) -> Rgb {
        if (header.bits == 24) return {stored[2], stored[1], stored[0]};
        std::uint32_t value = 0;
        // The lowest byte comes first: 0x1F, 0x7C gives 0x7C1F, which is full red and blue under
        // Masks_555.
        for (int shift = 0; shift < header.bits; shift += 8) value |= std::uint32_t{*stored++} << shift;
        return {Extract_bitfield_component(value, masks.red), Extract_bitfield_component(value, masks.green),
                Extract_bitfield_component(value, masks.blue)};
    };
    std::vector<std::uint8_t> line(Line_length(header.width, header.bits));
    std::vector<Rgb> row(header.width);
    for (int i = 0; i < context.size.height; ++i) {
        file.read(line);
        for (int x = 0; x < header.width; ++x) row[x] = decode(&line[x * header.bits / 8]);
        Store_rgb_row(context, {0, header.y_of(i)}, row);
    }
}

}  // namespace

Match Detect_BMP(File_reader& file)
{
    const Header header = Read_header(file);
    return Match_if(header.information_size == Information_size && header.width != 0 && header.height != 0);
}

void Load_BMP(Load_save_context& context, File_reader& file)
{
    const Header header = Read_header(file);
    // Checked before Header::size takes the absolute value, which for the lowest 32-bit integer
    // would not fit.
    Require(header.height >= -Max_image_side);
    switch (header.bits) {
    case 1:
    case 4:
    case 8: return Load_indexed(context, file, header);
    case 16:
    case 24:
    case 32: return Load_direct(context, file, header);
    default: throw Format_error{};
    }
}

void Save_BMP(const Load_save_context& context, std::FILE* file)
{
    constexpr int bits = 8;
    constexpr int data_offset = Header_size + 4 * Color_count;
    const auto [width, height] = context.size;
    const int line_length = Line_length(width, bits);

    Put_text(file, Signature);
    Put_dwords_le(file, {data_offset + line_length * height, 0, data_offset, Information_size, width, height});
    Put_words_le(file, {1, bits});
    // Uncompressed, then five fields left at 0. The last but one is the number of colours used,
    // where 0 means the full table.
    Put_dwords_le(file, {Uncompressed, 0, 0, 0, 0, 0});
    for (const Rgb entry : context.palette) Put_bytes(file, {entry.blue, entry.green, entry.red, 0});
    // The height was written as positive, so the bottom row goes first. A row of 10 pixels gets 2
    // zeros to reach 12 bytes.
    for (int y = height - 1; y >= 0; --y) {
        Put_bytes(file, context.pixels().row(y));
        Put_zeros(file, line_length - width);
    }
}
