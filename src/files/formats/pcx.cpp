/*
 * Reads PCX pictures, indexed or in true colour, and writes them with 256 colours. A load checks
 * the header first and then branches: indexed pictures get a palette from the header, the CGA or
 * the end of the file, while true-colour ones are announced and stored as RGB. Both ways share one
 * line reader, which expands the runs and passes each line, with its planes one after another, to
 * a callback that stores a row. The palette code may jump to the end of the file, but returns to
 * the first line before any pixels are read.
 */
#include "files/formats/pcx.h"

#include "core/error.h"
#include "files/formats/run_length.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

constexpr int Manufacturer = 10;
constexpr int Newest_version = 5;
constexpr int Run_length_encoding = 1;
constexpr int Header_size = 128;
constexpr int Filler_size = 54;
constexpr int Header_colors = 16;
constexpr int Palette_mark = 12;  ///< Before the 256 colours at the end of the file.

constexpr int Count_flag = 0xC0;  ///< The rest of such a byte tells how often the next one repeats.
constexpr int Longest_run = 0x3F;

struct Header {
    int version = 0;
    bool is_encoded = false;
    int bits = 0;  ///< Of a pixel in each plane.
    Size size;
    std::array<Rgb, Header_colors> palette;
    int planes = 0;
    int plane_length = 0;  ///< The bytes of a line in each plane.
    Size screen_size;

    /// A fourth plane is opacity, which a picture has no use for.
    bool is_truecolor() const { return bits == 8 && (planes == 3 || planes == 4); }
};

// Reads exactly the 128 bytes of the header, so the file is left at the first line. The checks
// wait until all the fields are in.
Header Read_header(File_reader& file)
{
    Header header;
    Require(file.byte() == Manufacturer);
    header.version = file.byte();
    const int encoding = file.byte();
    header.is_encoded = encoding == Run_length_encoding;
    header.bits = file.byte();
    const Point first{file.word_le(), file.word_le()};
    const Point last{file.word_le(), file.word_le()};
    // Both corners belong to the picture, so columns 0 to 319 make a width of 320. Corners in the
    // wrong order give a size below 1, which is refused further down.
    header.size = {last.x - first.x + 1, last.y - first.y + 1};
    file.skip(4);  // The resolutions.
    file.read(header.palette);
    file.skip(1);
    header.planes = file.byte();
    header.plane_length = file.word_le();
    file.skip(2);  // Whether the palette is grey.
    header.screen_size = {file.word_le(), file.word_le()};
    file.skip(Filler_size);

    Require(encoding <= Run_length_encoding && header.size.width > 0 && header.size.height > 0);
    Require(header.bits == 1 || header.bits == 2 || header.bits == 4 || header.bits == 8);
    Require((header.planes >= 1 && header.planes <= 4) || header.planes == 8);
    return header;
}

/// Old files of 2 or 4 colours have those of the CGA, and only one bit of their header chooses among them.
void Set_CGA_palette(Palette& palette, const Header& header, int color_count)
{
    // Colour 0 is left as it was, here and with 4 colours.
    if (color_count == 2) {
        palette[1] = {252, 252, 252};
        return;
    }
    // With the bit set the colours are cyan, magenta and white; without it they are green, red and
    // yellow.
    const int blue = header.palette[1].red & 0x40 ? 252 : 84;
    palette[1] = Make_rgb(84, 252, blue);
    palette[2] = Make_rgb(252, 84, blue);
    palette[3] = Make_rgb(252, 252, blue);
}

/// Does nothing to a file that has none, and leaves the file at its first line.
void Read_trailing_palette(File_reader& file, Palette& palette)
{
    // The mark and 768 bytes of palette, so 769 in all, counted back from the end of the file.
    constexpr int trailer_size = 1 + sizeof palette;
    if (file.size() < trailer_size) return;

    file.seek(file.size() - trailer_size);
    if (file.byte() == Palette_mark) {
        const std::size_t done = file.read_some(palette.data(), sizeof palette);
        if (done < sizeof palette) {
            Trace("ERROR READING PCX PALETTE !", static_cast<int>(done / sizeof(Rgb)),
                  {__FILE__, __LINE__, "Load_PCX"});
            throw Format_error{};
        }
    }
    // This is needed even when the mark was not there, since looking for it moved the file.
    file.seek(Header_size);
}

void Read_palette(Load_save_context& context, File_reader& file, const Header& header)
{
    Clear_palette_if_wanted(context);
    // With one plane or one bit this is 2 to the power of all the bits of a pixel: 4 planes of 1
    // bit give 16 colours, and 1 plane of 8 bits gives 256.
    const int color_count = 1 << (header.planes + header.bits - 1);
    const bool may_be_CGA = color_count <= 4;
    const bool is_new = header.version >= Newest_version;
    const auto supplied = std::span(header.palette).first(may_be_CGA ? color_count : Header_colors);
    const bool is_blank = std::ranges::all_of(supplied, [](Rgb entry) { return entry == Rgb{}; });
    if (!may_be_CGA || is_new) std::ranges::copy(supplied, context.palette.begin());
    // A new file of 2 or 4 colours also gets the CGA colours if those in its header are all black.
    if (may_be_CGA && (!is_new || is_blank)) Set_CGA_palette(context.palette, header, color_count);
    // This comes last so that it replaces the header's 16 colours, which remain if there is no
    // trailing palette.
    if (header.bits == 8 && is_new) Read_trailing_palette(file, context.palette);
}

/// Expands the runs, which may go on from one line into the next.
class Run_reader {
public:
    // What is left of a run stays in the members between calls, so one reader has to serve all the
    // lines of a picture.
    void read(File_reader& file, Byte_span line)
    {
        for (std::uint8_t& byte : line) {
            while (repeats_ == 0) start_run(file);
            byte = value_;
            --repeats_;
        }
    }

    bool is_between_runs() const { return repeats_ == 0; }

private:
    void start_run(File_reader& file)
    {
        const std::uint8_t first = file.byte();
        const bool is_count = first >= Count_flag;
        // The bytes 0xC5 0x07 stand for five 7s, while 0x07 alone stands for itself. A count byte
        // of 0xC0 repeats nothing, and the caller goes on to the next run.
        repeats_ = is_count ? first - Count_flag : 1;
        value_ = is_count ? file.byte() : first;
    }

    int repeats_ = 0;
    std::uint8_t value_ = 0;
};

/// Hands each line, with all its planes, to `store` along with its y.
void Read_lines(File_reader& file, const Header& header, auto&& store)
{
    std::vector<std::uint8_t> line(header.planes * header.plane_length);
    Run_reader runs;
    for (int y = 0; y < header.size.height; ++y) {
        if (header.is_encoded) {
            runs.read(file, line);
        } else {
            file.read(line);
        }
        store(y, Const_byte_span(line));
        const bool run_may_go_on = header.bits == 8 && y + 1 < header.size.height;
        // A run may cross into the next line only with 8-bit pixels, and never past the last line.
        // Lines that are not encoded start no run, so they pass.
        Require(runs.is_between_runs() || run_may_go_on);
    }
}

void Load_truecolor(Load_save_context& context, File_reader& file, const Header& header)
{
    Announce_truecolor_picture(context, header.size);
    std::vector<Rgb> row(header.size.width);
    Read_lines(file, header, [&](int y, Const_byte_span line) {
        const int length = header.plane_length;
        // The planes of red, green and blue lie one after another in the line; a fourth is read
        // with them but not used.
        for (int x = 0; x < header.size.width; ++x) row[x] = {line[x], line[length + x], line[2 * length + x]};
        Store_rgb_row(context, {0, y}, row);
    });
}

void Load_indexed(Load_save_context& context, File_reader& file, const Header& header)
{
    Read_palette(context, file, header);
    Announce_picture_size(context, header.size);
    std::vector<Color> row(header.size.width);
    Read_lines(file, header, [&](int y, Const_byte_span line) {
        if (header.bits == 1) {
            Decode_planar_line(line, header.planes, row);
        } else {
            Decode_packed_line(line, header.bits, row);
        }
        Store_context_row(context, {0, y}, row);
    });
}

void Write_runs(std::FILE* file, Const_byte_span line)
{
    while (!line.empty()) {
        const int length = Length_of_run(line, Longest_run);
        // A single byte of 0xC0 or more would be taken for a count, so it is written as a run of
        // one: 0xC5 becomes 0xC1 0xC5. Seventy equal bytes become runs of 63 and 7, with the
        // counts 0xFF and 0xC7.
        if (length > 1 || line.front() >= Count_flag) Put_file_byte(file, Count_flag + length);
        Put_file_byte(file, line.front());
        line = line.subspan(length);
    }
}

}  // namespace

Match Detect_PCX(File_reader& file)
{
    Read_header(file);
    return Match::Plausible;
}

void Load_PCX(Load_save_context& context, File_reader& file)
{
    const Header header = Read_header(file);
    // Each plane needs enough bytes for the whole width, or the decoders would look beyond its
    // end: 320 pixels of 1 bit need 40 bytes.
    Require(header.plane_length * 8 >= header.size.width * header.bits);
    context.screen_size = header.screen_size;
    if (header.is_truecolor()) {
        Load_truecolor(context, file, header);
    } else {
        Load_indexed(context, file, header);
    }
}

void Save_PCX(const Load_save_context& context, std::FILE* file)
{
    constexpr int bits = 8;
    constexpr int planes = 1;
    constexpr int in_color = 1;
    const auto [width, height] = context.size;
    // Lines are given an even length; for an odd width the last byte stays 0.
    const int plane_length = width + width % 2;

    Put_bytes(file, {Manufacturer, Newest_version, Run_length_encoding, bits});
    Put_words_le(file, {0, 0, width - 1, height - 1, 0, 0});
    Put_bytes(file, std::span(context.palette).first(Header_colors));
    Put_bytes(file, {0, planes});
    Put_words_le(file, {plane_length, in_color, context.screen_size.width, context.screen_size.height});
    Put_zeros(file, Filler_size);

    std::vector<std::uint8_t> line(plane_length);
    for (int y = 0; y < height; ++y) {
        std::ranges::copy(context.pixels().row(y), line.begin());
        Write_runs(file, line);
    }
    // The mark and the palette have to be the very last bytes, as the loader finds them by
    // counting from the end.
    Put_file_byte(file, Palette_mark);
    Put_bytes(file, context.palette);
}
