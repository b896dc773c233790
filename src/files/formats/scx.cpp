/*
 * Loads pictures of whole bytes or of bit planes, and saves them as whole bytes. The header's
 * count of planes steers the load: it sets how many palette entries precede the pixels and which
 * row reader follows. Both readers take rows from the top, after the size has been announced.
 */
#include "files/formats/scx.h"

#include "core/arithmetic.h"
#include "files/formats/pixel_rows.h"
#include "files/formats/vga_palette.h"

namespace {

constexpr std::string_view Signature = "RIX";
constexpr int Marker = 175;
constexpr int Byte_per_pixel = 0;  ///< In place of a number of planes.

struct Header {
    Size size;
    int planes = 0;
};

Header Read_header(File_reader& file)
{
    Require(file.matches(Signature));
    file.skip(1);  // The version.
    const Size size{file.word_le(), file.word_le()};
    file.skip(1);  // The marker.
    return {size, file.byte()};
}

void Read_planar_rows(Load_save_context& context, File_reader& file, int planes)
{
    // Each plane's row is padded to a whole byte: a width of 10 with 4 planes takes 4 * 2 = 8
    // bytes.
    std::vector<std::uint8_t> line(planes * Divide_rounding_up(context.size.width, 8));
    std::vector<Color> row(context.size.width);
    for (int y = 0; y < context.size.height; ++y) {
        file.read(line);
        Decode_planar_line(line, planes, row);
        Store_context_row(context, {0, y}, row);
    }
}

}  // namespace

Match Detect_SCx(File_reader& file)
{
    return Match_if(Read_header(file).size.area() != 0);
}

void Load_SCx(Load_save_context& context, File_reader& file)
{
    const auto [size, planes] = Read_header(file);
    // More planes would not fit a colour of 8 bits, nor would their palette fit 256 entries.
    Require(planes <= 8);
    Clear_palette_if_wanted(context);
    // With 4 planes, 16 entries are read, and the others stay as the line above left them.
    Read_6bit_palette(file, context.palette, planes == Byte_per_pixel ? Color_count : 1 << planes);
    Announce_picture_size(context, size);
    if (planes == Byte_per_pixel) {
        Read_packed_rows(context, file, Rect_at({}, size), 8);
    } else {
        Read_planar_rows(context, file, planes);
    }
}

void Save_SCx(const Load_save_context& context, std::FILE* file)
{
    Put_text(file, Signature);
    Put_file_byte(file, '3');
    Put_words_le(file, {context.size.width, context.size.height});
    Put_bytes(file, {Marker, Byte_per_pixel});
    Write_6bit_palette(file, context.palette);
    Write_packed_rows(file, context.pixels(), 8);
}
