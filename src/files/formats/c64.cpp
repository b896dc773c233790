/*
 * Converts between pictures and the bitmap, screen, colour and background bytes of Commodore 64
 * memory. Loading finds the kind by the file's size, fills a Memory and decodes it cell by cell.
 * Saving goes the other way: Encode_C64 builds a whole Memory, and Write_C64 puts out the parts
 * that the settings ask for. Memory::colors_of defines which colour a pixel code stands for, and
 * both encoders must assign codes to match it. They count on a picture that has passed
 * Check_C64_picture, since they do not test its size.
 */
#include "files/formats/c64.h"

#include "core/text.h"
#include "files/formats/pixel_rows.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

constexpr int Columns = 40;
constexpr int Cell_count = Columns * 25;
constexpr int Cell_height = 8;
constexpr int Machine_colors = 16;
constexpr int Address_size = 2;

constexpr std::array<Rgb, Machine_colors> Machine_palette{{
    {0, 0, 0},
    {255, 255, 255},
    {104, 55, 43},
    {112, 164, 178},
    {111, 61, 134},
    {88, 141, 67},
    {53, 40, 121},
    {184, 199, 111},
    {111, 79, 37},
    {67, 57, 0},
    {154, 103, 89},
    {68, 68, 68},
    {108, 108, 108},
    {154, 210, 132},
    {108, 94, 181},
    {149, 149, 149},
}};

// A cell is one byte wide in either mode, so it has 8 pixels across at 1 bit and 4 at 2 bits. Cell
// 41 is the second of the second row: its area starts at 8, 8 in Hires and at 4, 8 in Multicolor.
struct Mode {
    Size size;
    int bits;  ///< Of a pixel's code in the bitmap.

    bool is_multicolor() const { return bits == 2; }
    int cell_width() const { return 8 / bits; }
    Rect cell_area(int cell) const
    {
        return {cell % Columns * cell_width(), cell / Columns * Cell_height, cell_width(), Cell_height};
    }
};

constexpr Mode Hires{{320, 200}, 1};
constexpr Mode Multicolor{{160, 200}, 2};

/// The colour that each code stands for in one cell.
using Cell_colors = std::array<Color, 4>;

/// In the order of the file.
struct Memory {
    std::array<std::uint8_t, Cell_count * Cell_height> bitmap{};
    std::array<std::uint8_t, Cell_count> screen{};
    std::array<std::uint8_t, Cell_count> color{};
    std::uint8_t background = 0;

    // A screen byte of 0x27 makes code 0 colour 7 and code 1 colour 2 in hires. In multicolour,
    // code 1 is 2 and code 2 is 7, while code 0 is the shared background and code 3 comes from the
    // colour memory.
    Cell_colors colors_of(int cell, Mode mode) const
    {
        const Color high = screen[cell] >> 4;
        const Color low = screen[cell] & 0x0F;
        if (!mode.is_multicolor()) return {low, high};
        return {static_cast<Color>(background & 0x0F), high, low, static_cast<Color>(color[cell] & 0x0F)};
    }
};

struct File_kind {
    int size;  ///< Without a load address.
    const char* name;
    Mode mode;
};

// No size equals another one plus the two address bytes, so a match is unambiguous whatever the
// order here.
constexpr File_kind File_kinds[] = {
    {1000, "screen", Hires}, {8000, "bitmap", Hires}, {9000, "hires", Hires}, {10001, "multicolor", Multicolor}};

const File_kind& Kind_of(const File_reader& file)
{
    for (const File_kind& kind : File_kinds) {
        if (file.size() == kind.size || file.size() == Address_size + kind.size) return kind;
    }
    throw Format_error{};
}

/// Takes as many of the memory images as the file has. Without screen data the picture is black on white.
Memory Read_memory(File_reader& file)
{
    Memory memory;
    // The high half, for set bits, is black and the low half, for clear bits, is white.
    memory.screen.fill(0x01);
    for (const Byte_span image : {Byte_span(memory.bitmap), Byte_span(memory.screen), Byte_span(memory.color),
                                  Byte_span(&memory.background, 1)}) {
        // An image that the file has no bytes for keeps its default: 9000 bytes fill the bitmap
        // and the screen and leave the rest.
        file.read(image.first(std::min<std::int64_t>(std::ssize(image), file.remaining())));
    }
    return memory;
}

void Decode_C64(Load_save_context& context, const Memory& memory, Mode mode)
{
    std::vector<Color> row(mode.size.width);
    for (int y = 0; y < mode.size.height; ++y) {
        for (int column = 0; column < Columns; ++column) {
            const int cell = y / Cell_height * Columns + column;
            const Cell_colors colors = memory.colors_of(cell, mode);
            const auto pixels = std::span(row).subspan(column * mode.cell_width(), mode.cell_width());
            // The bitmap runs through the 8 bytes of one cell before the next. At y 9 and column
            // 1, the cell is 41 and its byte is 41 * 8 + 1 = 329.
            Decode_packed_line({&memory.bitmap[cell * Cell_height + y % Cell_height], 1}, mode.bits, pixels);
            for (Color& pixel : pixels) pixel = colors[pixel];
        }
        Store_context_row(context, {0, y}, row);
    }
}

/// In rising order.
std::vector<Color> Colors_in(Const_block_view cell)
{
    std::vector<Color> colors = Image_buffer(cell).pixels;
    std::ranges::sort(colors);
    // Only neighbouring duplicates are removed, so the sort has to come first.
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    return colors;
}

void Encode_cell_bitmap(Memory& memory, int cell, Const_block_view pixels, Mode mode, auto&& code_of)
{
    std::array<Color, 8> codes{};
    for (int y = 0; y < Cell_height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // A larger colour would not fit the four bits that the screen and colour memories have
            // for it.
            Require(pixels.at(x, y) < Machine_colors, "Color above 15 used");
            codes[x] = static_cast<Color>(code_of(pixels.at(x, y)));
        }
        Encode_packed_line(std::span(codes).first(pixels.width), mode.bits,
                           {&memory.bitmap[cell * Cell_height + y], 1});
    }
}

Memory Encode_C64_hires(const Load_save_context& context)
{
    Memory memory;
    for (int cell = 0; cell < Cell_count; ++cell) {
        const Rect area = Hires.cell_area(cell);
        const Const_block_view pixels = context.pixels().part(area);
        const std::vector<Color> used = Colors_in(pixels);
        if (used.size() > 2) {
            std::printf("\nerror at %dx%d (%d colors)\n", area.x, area.y, static_cast<int>(used.size()));
            throw Format_error{"More than 2 colors in 8x8 pixels"};
        }
        // The lowest colour gets code 1 and the other code 0, to agree with the halves of the
        // screen byte below. In a cell of one colour, front and back are the same, so both halves
        // hold it.
        Encode_cell_bitmap(memory, cell, pixels, Hires, [&](Color color) { return color == used.front() ? 1 : 0; });
        memory.screen[cell] = static_cast<std::uint8_t>(used.front() << 4 | used.back());
    }
    return memory;
}

Memory Encode_C64_multicolor(const Load_save_context& context)
{
    Memory memory;
    const Color_counts counts = Tally_context_colors(context);
    // The most frequent colour becomes the background, the lowest one on a tie, as it costs no
    // cell any of its three own colours.
    memory.background =
        static_cast<Color>(std::max_element(counts.begin(), counts.begin() + Machine_colors) - counts.begin());

    Cell_colors colors{memory.background};  // A code that a cell does not need keeps its last colour.
    for (int cell = 0; cell < Cell_count; ++cell) {
        const Const_block_view pixels = context.pixels().part(Multicolor.cell_area(cell));
        std::vector<Color> own = Colors_in(pixels);
        std::erase(own, memory.background);
        Require(own.size() < colors.size(), "More than 4 colors in 4x8");
        std::ranges::copy(own, &colors[1]);
        // The first match counts, so a leftover duplicate does no harm: after 0, 2, 5, 7, a cell
        // with only 5 has 0, 5, 5, 7 and uses code 1.
        Encode_cell_bitmap(memory, cell, pixels, Multicolor,
                           [&](Color color) { return std::ranges::find(colors, color) - colors.begin(); });
        memory.screen[cell] = static_cast<std::uint8_t>(colors[1] << 4 | colors[2]);
        memory.color[cell] = colors[3];
    }
    return memory;
}

Memory Encode_C64(const Load_save_context& context)
{
    return context.size == Multicolor.size ? Encode_C64_multicolor(context) : Encode_C64_hires(context);
}

}  // namespace

Match Detect_C64(File_reader& file)
{
    Kind_of(file);
    return Match::Guess;
}

void Load_C64(Load_save_context& context, File_reader& file)
{
    const File_kind& kind = Kind_of(file);
    // Taking the address also moves the file on to the bitmap, so this must precede Read_memory.
    // The bytes 0x00, 0x20 read as 0x2000 and show as $2000.
    const std::string address = file.size() > kind.size ? Format("load at $%02x00", file.word_le() >> 8) : "no addr";
    Set_context_comment(context, Format("C64 %s, %s", kind.name, address.c_str()));
    std::ranges::copy(Machine_palette, context.palette.begin());
    const Memory memory = Read_memory(file);
    Announce_picture_size(context, kind.mode.size,
                          kind.mode.is_multicolor() ? Pixel_aspect::Wide : Pixel_aspect::Square);
    Decode_C64(context, memory, kind.mode);
}

void Check_C64_picture(const Load_save_context& context)
{
    Require(Number_of_used_colors(Tally_context_colors(context)) <= Machine_colors, "Error: Max 16 colors");
    Require(context.size == Hires.size || context.size == Multicolor.size, "must be 320x200 or 160x200");
}

void Check_C64_cells(const Load_save_context& context)
{
    // Encoded just for its refusals; the result is dropped.
    Encode_C64(context);
}

void Write_C64(const Load_save_context& context, std::FILE* file, C64_settings settings)
{
    const bool is_multicolor = context.size == Multicolor.size;
    // Encoded before the first byte is put out, so that a refused picture writes nothing.
    const Memory memory = Encode_C64(context);
    const auto wants = [&](C64_data data) { return settings.data == data || settings.data == C64_data::All; };

    if (settings.address_page != 0) Put_bytes(file, {0, settings.address_page});
    if (wants(C64_data::Bitmap)) Put_bytes(file, memory.bitmap);
    if (wants(C64_data::Screen)) Put_bytes(file, memory.screen);
    if (is_multicolor && wants(C64_data::Colors)) Put_bytes(file, memory.color);
    // Asking for All is true for that setting alone, so the background goes only into a complete
    // dump, of 10001 bytes without an address.
    if (is_multicolor && wants(C64_data::All)) Put_file_byte(file, memory.background);
}
