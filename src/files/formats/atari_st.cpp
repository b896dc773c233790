/*
 * Loads and saves 16-colour Atari ST screens of 320 by 200 pixels as NEO, PI1 and PC1. The three
 * share their palette words and an image of 32000 bytes in four bit planes; they differ in header,
 * trailer, packing and the grouping of the planes. Loading reads the palette, fills a whole image
 * and hands it to `Store_image`. Saving gets its image from `Make_image` and writes the parts in
 * the order of the file.
 */
#include "files/formats/atari_st.h"

#include "files/formats/run_length.h"
#include "files/formats/writing.h"

namespace {

constexpr Size Screen{320, 200};
constexpr int Planes = 4;
constexpr int Colors = 1 << Planes;
constexpr int Plane_length = Screen.width / 8;
constexpr int Line_length = Planes * Plane_length;
constexpr int Image_size = Line_length * Screen.height;

// A line is cut into groups of pixels, each with its four planes in a row.
constexpr int Video_group = 16;
// The group is the whole line here, so each plane has its 40 bytes in a row, against 2 bytes at a
// time with `Video_group`.
constexpr int Packed_group = Screen.width;

constexpr int Colors_size = 2 * Colors;
constexpr int NEO_colors_offset = 4;
constexpr int NEO_header_size = 128;
constexpr int Degas_colors_offset = 2;
constexpr int Degas_header_size = Degas_colors_offset + Colors_size;
constexpr int Degas_trailer_size = 32;
constexpr int PC1_mark = 0x8000;
constexpr int PC1_trailer_size = 16;
constexpr int PC1_longest_run = 39;
/// At worst, packing turns four bytes into five, and spends one more at the end of the plane.
constexpr int PC1_longest_plane = Plane_length / 4 * 5 + 1;
constexpr int PC1_largest_size = Degas_header_size + Screen.height * Planes * PC1_longest_plane + Degas_trailer_size;

using Screen_image = std::vector<std::uint8_t>;

// The lowest bit of a level came later than the other three, and so has the top of the nibble.
constexpr int Component_of_nibble(int nibble)
{
    // Nibble 9 is 1001 in binary: its low three bits give 2, its top bit adds 1, and 3 * 16 = 48.
    // The masks drop any higher bits, so a caller can pass a shifted word as it is.
    return ((nibble & 7) << 1 | (nibble >> 3 & 1)) * 16;
}

constexpr int Nibble_of_component(int component)
{
    // Undoes `Component_of_nibble`: 48 is level 3, which gives 1 | 8 = 9. Components between the
    // steps are rounded down, so 255 comes back as 240.
    const int level = component / 16;
    return level >> 1 | (level & 1) << 3;
}

void ST_colors_to_palette(Load_save_context& context, File_reader& file)
{
    Clear_palette_if_wanted(context);
    // Takes 32 bytes from the current position. `Load_PC1` relies on the stream standing at the
    // first packet afterwards.
    for (Rgb& entry : std::span(context.palette).first(Colors)) {
        const int word = file.word_be();
        entry = Make_rgb(Component_of_nibble(word >> 8), Component_of_nibble(word >> 4), Component_of_nibble(word));
    }
}

void Palette_to_ST_colors(const Palette& palette, std::FILE* file)
{
    for (const Rgb entry : std::span(palette).first(Colors)) {
        Put_file_word_be(file, Nibble_of_component(entry.red) << 8 | Nibble_of_component(entry.green) << 4 |
                                   Nibble_of_component(entry.blue));
    }
}

void Store_image(Load_save_context& context, Const_byte_span image, int group)
{
    Announce_picture_size(context, Screen);
    std::array<Color, Screen.width> row;
    for (int y = 0; y < Screen.height; ++y) {
        for (int x = 0; x < Screen.width; x += group) {
            // Four planes need half a byte a pixel: x = 32 starts 16 bytes into the line, and a
            // group of 16 pixels takes 8 bytes.
            Decode_planar_line(image.subspan(y * Line_length + x * Planes / 8, group * Planes / 8), Planes,
                               std::span(row).subspan(x, group));
        }
        Store_context_row(context, {0, y}, row);
    }
}

Screen_image Make_image(Const_block_view pixels, int group)
{
    Image_buffer fitted(Screen);
    // The copy has the size of the screen, so the loop below can cut whole groups whatever the
    // size of the picture.
    Copy_block_between_buffers(pixels, fitted.view());
    Screen_image image(Image_size);
    for (std::size_t i = 0; i < Screen.area(); i += group) {
        Encode_planar_line(std::span(fitted.pixels).subspan(i, group), Planes,
                           std::span(image).subspan(i * Planes / 8, group * Planes / 8));
    }
    return image;
}

void Load_video_memory(Load_save_context& context, File_reader& file, int colors_offset, int image_offset)
{
    file.seek(colors_offset);
    ST_colors_to_palette(context, file);
    file.seek(image_offset);
    Screen_image image(Image_size);
    file.read(image);
    Store_image(context, image, Video_group);
}

/// Packs one plane of one line: other readers refuse a packet that crosses into the next.
void Pack_PC1(std::FILE* file, Const_byte_span bytes)
{
    // The bytes A B C C C C D become a literal packet A B C, a run of three C and a literal packet
    // D.
    while (bytes.size() >= 3) {
        std::size_t triple = 0;
        while (triple + 3 <= bytes.size() && Length_of_run(bytes.subspan(triple), 3) < 3) ++triple;
        const bool found = triple + 3 <= bytes.size();

        // A literal packet takes the first byte of the run that ends it.
        const std::size_t literal_length = triple > 0 ? triple + 1 : 0;
        Put_literal_packet(file, bytes.first(literal_length));
        bytes = bytes.subspan(literal_length);
        // Without a run, the literal packet has taken all but the last byte, which is left for the
        // packet after the loop.
        if (!found) break;

        // This is at least 2, since the literal packet took no more than one byte of the run. A
        // plane of 40 equal bytes becomes a run of 39 and a literal packet of one.
        const int run_length = Length_of_run(bytes, PC1_longest_run);
        Put_run_packet(file, bytes.first(run_length));
        bytes = bytes.subspan(run_length);
    }
    Put_literal_packet(file, bytes);
}

}  // namespace

Match Detect_NEO(File_reader& file)
{
    return Match_if(file.size() == NEO_header_size + Image_size && file.word_be() == 0, Match::Guess);
}

Match Detect_PI1(File_reader& file)
{
    const std::int64_t trailer_size = file.size() - Degas_header_size - Image_size;
    return Match_if((trailer_size == 0 || trailer_size == Degas_trailer_size) && file.word_be() == 0, Match::Guess);
}

Match Detect_PC1(File_reader& file)
{
    return Match_if(file.size() <= PC1_largest_size && file.word_be() == PC1_mark, Match::Guess);
}

void Load_NEO(Load_save_context& context, File_reader& file)
{
    Load_video_memory(context, file, NEO_colors_offset, NEO_header_size);
}

void Load_PI1(Load_save_context& context, File_reader& file)
{
    Load_video_memory(context, file, Degas_colors_offset, Degas_header_size);
}

void Load_PC1(Load_save_context& context, File_reader& file)
{
    file.seek(Degas_colors_offset);
    ST_colors_to_palette(context, file);
    Screen_image image(Image_size);
    const bool ends_exactly = Read_packets(file, image);
    Store_image(context, image, Packed_group);
    // Checked last, so that a file whose packets do not fit throws only after its rows have been
    // stored.
    Require(ends_exactly);
}

void Save_NEO(const Load_save_context& context, std::FILE* file)
{
    Put_zeros(file, NEO_colors_offset);
    Palette_to_ST_colors(context.palette, file);
    Put_zeros(file, NEO_header_size - NEO_colors_offset - Colors_size);
    Put_bytes(file, Make_image(context.pixels(), Video_group));
}

void Save_PI1(const Load_save_context& context, std::FILE* file)
{
    Put_zeros(file, Degas_colors_offset);
    Palette_to_ST_colors(context.palette, file);
    Put_bytes(file, Make_image(context.pixels(), Video_group));
    // Brings the file to 34 + 32000 + 32 = 32066 bytes, the larger of the two sizes that
    // `Detect_PI1` accepts.
    Put_zeros(file, Degas_trailer_size);
}

void Save_PC1(const Load_save_context& context, std::FILE* file)
{
    Put_file_word_be(file, PC1_mark);
    Palette_to_ST_colors(context.palette, file);
    const Screen_image image = Make_image(context.pixels(), Packed_group);
    // Each step is one plane of one line, 800 in all. That holds only because the image was made
    // with `Packed_group`.
    for (int i = 0; i < Image_size; i += Plane_length) Pack_PC1(file, std::span(image).subspan(i, Plane_length));
    Put_zeros(file, PC1_trailer_size);
}
