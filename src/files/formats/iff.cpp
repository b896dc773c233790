/*
 * Reads ILBM and PBM pictures, and writes PBM ones, as a FORM chunk with smaller chunks inside.
 * When loading, the chunks before the body fill a header and the context's palette, cycles and
 * screen size; the header then gives the Amiga mode and tells which of two body readers runs. Both
 * body readers go line by line through one helper that undoes the packing, and hand each row to
 * the context. When saving, chunks are written with a blank length that is filled in afterwards,
 * so the output has to be seekable.
 */
#include "files/formats/iff.h"

#include "core/arithmetic.h"
#include "core/picture/pictures.h"
#include "files/formats/amiga_modes.h"
#include "files/formats/cycle_entries.h"
#include "files/formats/run_length.h"
#include "files/formats/writing.h"

#include <algorithm>

#include <stdio.h>

namespace {

constexpr std::string_view Planar_form = "ILBM";
constexpr std::string_view Chunky_form = "PBM ";
constexpr int Bitmap_header_size = 20;
constexpr int Range_padding = 2;  ///< Before the entry of a colour-cycling range.

constexpr int Has_mask_plane = 1;
constexpr std::uint32_t Hold_and_modify_flag = 0x800;

/// What the chunks before the body say.
struct Header {
    bool is_planar = false;
    Size size;
    // Zero until a bitmap header has been read, which is how a second one is told apart and a
    // missing one noticed.
    int planes = 0;
    int masking = 0;
    bool is_packed = false;
    Color transparent_color = 0;
    int color_count = 0;
    // Empty when the file has no CAMG chunk, and then `Mode_of` goes by the number of colours.
    std::optional<std::uint32_t> view_mode;
};

/// Tells whether the pixels are in bit planes.
bool Read_form_type(File_reader& file)
{
    Require(file.matches("FORM"));
    // The length of the whole form is not used, because the chunks are followed one by one up to
    // the body.
    file.skip(4);
    const std::string type = file.text(4);
    Require(type == Planar_form || type == Chunky_form);
    return type == Planar_form;
}

void Read_bitmap_header(Load_save_context& context, File_reader& file, std::uint32_t length, Header& header)
{
    Require(length >= Bitmap_header_size);
    // Values in braces are read from left to right, so the width comes first, as in the file.
    header.size = {file.word_be(), file.word_be()};
    file.skip(4);  // The origin.
    header.planes = file.byte();
    header.masking = file.byte();
    header.is_packed = file.byte() != 0;
    file.skip(1);
    header.transparent_color = static_cast<Color>(file.word_be());
    file.skip(2);  // The aspect.
    context.screen_size = {file.word_be(), file.word_be()};
    // Only a planar body is laid out by the number of planes, so a chunky one may give any number
    // above zero.
    Require(header.planes > 0 && (header.planes <= 8 || !header.is_planar));
}

int Read_color_map(Load_save_context& context, File_reader& file, std::uint32_t length)
{
    const std::uint32_t count = length / sizeof(Rgb);
    // At least 2 colours are asked for, so the count returned is never the 0 that means no colour
    // map yet. A chunk of 768 bytes gives 768 / 3 = 256.
    Require(count >= 2 && count <= Color_count);
    Clear_palette_if_wanted(context);
    file.read(std::span(context.palette).first(count));
    return static_cast<int>(count);
}

void Read_range(Load_save_context& context, File_reader& file)
{
    file.skip(Range_padding);
    Add_context_cycle(context, Unpack_cycle_entry(file.text(Cycle_entry_size)));
}

/// Leaves the file at the first byte of the body.
Header Read_chunks(Load_save_context& context, File_reader& file)
{
    Header header;
    header.is_planar = Read_form_type(file);
    for (;;) {
        const std::string id = file.text(4);
        const std::uint32_t length = file.dword_be();
        // The body ends the search, so chunks that come after it are not read.
        if (id == "BODY") break;
        // A chunk of odd length is followed by a pad byte that its length leaves out: after a
        // length of 5 the next chunk is 6 bytes on.
        const std::int64_t next_chunk = file.position() + length + length % 2;
        if (id == "BMHD" && header.planes == 0) Read_bitmap_header(context, file, length, header);
        if (id == "CMAP" && header.color_count == 0) header.color_count = Read_color_map(context, file, length);
        if (id == "CRNG" && length == Range_padding + Cycle_entry_size) Read_range(context, file);
        if (id == "CAMG" && length >= 4) header.view_mode = file.dword_be();
        // The position was worked out beforehand, so it does not matter how much of the chunk was
        // read, or whether its id was known.
        file.seek(next_chunk);
    }
    Require(header.planes != 0 && header.color_count != 0);
    return header;
}

// Without a view mode, 6 planes with 16 colours count as HAM, since 16 * 4 = 1 << 6, and so do 8
// planes with 64 colours, since 64 * 4 = 1 << 8. Six planes with 32 colours do not, and are
// half-brite.
Amiga_mode Mode_of(const Header& header)
{
    if (!header.is_planar) return Amiga_mode::Plain;
    // A file that does not name its mode is taken for HAM when it has just the colours that HAM can address.
    const bool is_ham = header.view_mode ? (*header.view_mode & Hold_and_modify_flag) != 0
                                         : header.color_count * 4 == 1 << header.planes;
    if (is_ham && header.planes == 6) return Amiga_mode::Ham6;
    if (is_ham && header.planes == 8) return Amiga_mode::Ham8;
    return header.planes == 6 && header.color_count == 32 ? Amiga_mode::Half_brite : Amiga_mode::Plain;
}

/// False when the last packet ran past the end of the line.
bool Read_line(File_reader& file, const Header& header, Byte_span line)
{
    if (header.is_packed) return Read_packets(file, line);
    file.read(line);
    return true;
}

void Read_chunky_body(Load_save_context& context, File_reader& file, const Header& header)
{
    // Lines are stored with an even number of bytes, so a picture 5 pixels wide has lines of 6.
    std::vector<Color> line(header.size.width + header.size.width % 2);
    for (int y = 0; y < header.size.height; ++y) {
        Read_line(file, header, line);
        Store_context_row(context, {0, y}, line);
    }
}

void Read_planar_body(Load_save_context& context, File_reader& file, const Header& header, Amiga_mode mode)
{
    // Each plane of a line is filled up to whole 16-bit words: 17 pixels take 2 words, or 4 bytes.
    const int plane_length = Divide_rounding_up(header.size.width, 16) * 2;
    // A mask plane comes after the colour planes of each line. It has to be read to stay in step
    // with the file, but only the colour planes are decoded.
    std::vector<std::uint8_t> line((header.planes + (header.masking == Has_mask_plane ? 1 : 0)) * plane_length);
    std::vector<Color> row(header.size.width);
    std::optional<Ham_decoder> ham;
    if (mode == Amiga_mode::Ham6 || mode == Amiga_mode::Ham8) ham.emplace(context.palette, mode);

    for (int y = 0; y < header.size.height; ++y) {
        Require(Read_line(file, header, line));
        Decode_planar_line(std::span(line).first(header.planes * plane_length), header.planes, row);
        // The row holds raw codes at this point, and is turned into colours in place.
        if (ham) ham->decode(row);
        Store_context_row(context, {0, y}, row);
    }
}

/// Writes a chunk whose length is only known once `write_data` has run.
void Write_chunk(std::FILE* file, std::string_view id, auto&& write_data)
{
    Put_text(file, id);
    Put_file_dword_be(file, 0);
    // The place just after the length field, so `start - 4` is the field itself.
    const off_t start = ftello(file);
    write_data();
    const off_t end = ftello(file);
    Require(fseeko(file, start - 4, SEEK_SET) == 0);
    Put_file_dword_be(file, static_cast<std::uint32_t>(end - start));
    // Back to the end, or what follows would overwrite the data just written.
    Require(fseeko(file, end, SEEK_SET) == 0);
    // The pad byte is not in the chunk's own length, but it does count in that of a chunk around
    // it, which is measured later.
    if ((end - start) % 2 != 0) Put_file_byte(file, 0);
}

void Write_bitmap_header(const Load_save_context& context, std::FILE* file)
{
    constexpr int planes = 8;
    constexpr int no_mask = 0;
    constexpr int packed = 1;
    // The two zeros are the origin. With the fields below they make up the 20 bytes that
    // `Read_bitmap_header` asks for.
    Put_words_be(file, {context.size.width, context.size.height, 0, 0});
    Put_bytes(file, {planes, no_mask, packed, 0});
    Put_file_word_be(file, Back_color);
    Put_bytes(file, {1, 1});
    Put_words_be(file, {context.screen_size.width, context.screen_size.height});
}

void Write_range(const Gradient_range& range, std::FILE* file)
{
    Put_zeros(file, Range_padding);
    Put_text(file, Pack_cycle_entries({&range, 1}));
}

/// Two equal bytes are a run where a packet starts, but it takes three to cut a literal packet short.
void Write_packets(std::FILE* file, Const_byte_span line)
{
    while (!line.empty()) {
        std::size_t length = Length_of_run(line, Max_packet_length);
        if (length >= 2) {
            Put_run_packet(file, line.first(length));
        } else {
            // For 1 2 2 3 3 3 the literal packet grows past the pair of 2s and stops before the
            // three 3s, giving a literal of 3 bytes and then a run of 3.
            const Const_byte_span longest = line.first(std::min<std::size_t>(line.size(), Max_packet_length));
            while (length < longest.size() && Length_of_run(longest.subspan(length), 3) < 3) ++length;
            Put_literal_packet(file, line.first(length));
        }
        line = line.subspan(length);
    }
}

void Write_body(Const_block_view pixels, std::FILE* file)
{
    // The extra byte of an odd width stays 0, as only `width` colours are copied over it. Each
    // line is packed on its own, so no packet goes on into the next.
    std::vector<std::uint8_t> line(pixels.width + pixels.width % 2);
    for (int y = 0; y < pixels.height; ++y) {
        std::ranges::copy(pixels.row(y), line.begin());
        Write_packets(file, line);
    }
}

}  // namespace

Match Detect_LBM(File_reader& file)
{
    Read_form_type(file);
    return Match::Certain;
}

void Load_LBM(Load_save_context& context, File_reader& file)
{
    const Header header = Read_chunks(context, file);
    const Amiga_mode mode = Mode_of(header);
    // The palette has to be complete before the planar body is read, because the HAM decoder is
    // made from it.
    Expand_HAM_palette(context.palette, mode);
    Announce_picture_size(context, header.size);
    Back_color = header.transparent_color;
    if (header.is_planar) {
        Read_planar_body(context, file, header, mode);
    } else {
        Read_chunky_body(context, file, header);
    }
}

void Save_LBM(const Load_save_context& context, std::FILE* file)
{
    // The inner chunks are written while the outer one is still open, so the length of the form is
    // filled in last and covers them all.
    Write_chunk(file, "FORM", [&] {
        Put_text(file, Chunky_form);
        Write_chunk(file, "BMHD", [&] { Write_bitmap_header(context, file); });
        Write_chunk(file, "CMAP", [&] { Put_bytes(file, context.palette); });
        for (const Gradient_range& range : context.cycles) Write_chunk(file, "CRNG", [&] { Write_range(range, file); });
        Write_chunk(file, "BODY", [&] { Write_body(context.pixels(), file); });
    });
}
