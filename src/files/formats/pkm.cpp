/*
 * Reads and writes pictures as a header with a palette, a block of typed fields, and one stream of
 * runs that goes on across row ends. Loading takes these parts in file order, as the header yields
 * the markers and the size of the field block. Saving first picks two markers from the colour
 * counts, then writes the same parts. Single pixels and pairs are stored as they are, unless their
 * colour is a marker.
 */
#include "files/formats/pkm.h"

#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "files/formats/vga_palette.h"

#include <algorithm>

namespace {

constexpr std::string_view Signature{"PKM\0", 4};  ///< With the version.
constexpr int Longest_short_run = 0xFF;
constexpr int Longest_run = 0xFFFF;

enum Field_type { Comment_field, Screen_size_field, Back_color_field };
constexpr int Field_header_size = 2;
constexpr int Screen_size_length = 4;
constexpr int Back_color_length = 1;

/// The bytes that introduce a run with a count of 8 and of 16 bits.
struct Markers {
    Color short_run = 0;
    Color long_run = 0;

    bool include(Color color) const { return color == short_run || color == long_run; }
};

struct Run {
    Color color = 0;
    int length = 0;
};

struct Header {
    Markers markers;
    Size size;
    int fields_size = 0;
};

Header Read_header(File_reader& file, Palette& palette)
{
    Require(file.matches(Signature));
    // Braces evaluate their items from left to right, so these reads follow the order in the file.
    Header header{{file.byte(), file.byte()}, {file.word_le(), file.word_le()}};
    Read_6bit_palette(file, palette);
    header.fields_size = file.word_le();
    return header;
}

/// Returns the back colour: the file's, or else the current one.
Color Read_fields(Load_save_context& context, File_reader& file, int fields_size)
{
    Color back_color = Back_color;
    const std::int64_t end = file.position() + fields_size;
    while (file.position() < end) {
        const int type = file.byte();
        const int length = file.byte();
        switch (type) {
        case Comment_field: Set_context_comment(context, file.text(length)); break;
        case Screen_size_field:
            Require(length == Screen_size_length);
            context.screen_size = {file.word_le(), file.word_le()};
            break;
        case Back_color_field:
            Require(length == Back_color_length);
            back_color = file.byte();
            break;
        default: file.skip(length);
        }
    }
    // A last field that runs beyond the block would leave the pixels to start at the wrong byte.
    Require(file.position() == end);
    return back_color;
}

/// None when the file ends in the middle of the run.
std::optional<Run> Read_run(File_reader& file, Markers markers)
{
    const Color first = file.byte();
    if (!markers.include(first)) return Run{first, 1};
    const bool is_short = first == markers.short_run;
    if (file.remaining() < (is_short ? 2 : 3)) return std::nullopt;
    return Run{file.byte(), is_short ? int{file.byte()} : int{file.word_be()}};
}

/// A file may end before its picture does, but not inside a run.
void Read_pixels(Load_save_context& context, File_reader& file, Markers markers)
{
    std::vector<Color> row(context.size.width);
    // An empty run makes the loop's first turn fill nothing and read a real one. What is left of a
    // run carries over: with a width of 320, a run of 500 fills row 0 and 180 pixels of row 1.
    std::optional<Run> run = Run{};
    for (int y = 0; y < context.size.height; ++y) {
        int x = 0;
        while (x < context.size.width && run && (run->length > 0 || file.remaining() > 0)) {
            const int count = std::min(run->length, context.size.width - x);
            std::fill_n(&row[x], count, run->color);
            x += count;
            run->length -= count;
            if (count == 0) run = Read_run(file, markers);
        }
        // At the end of the file `x` stops short, so just the pixels that were read are stored. A
        // cut run is refused after that.
        Store_context_row(context, {0, y}, std::span(row).first(x));
        Require(run.has_value());
    }
}

/// The two rarest colours of the main page, whatever is being saved: any two would do.
Markers Pick_PKM_markers()
{
    Color_counts counts{};
    Tally_colors_in_all_layers(counts);
    // Of equal counts the lowest colour wins. The first search starts at 1, so the short marker is
    // not 0.
    const auto rarest_from = [&](int first) {
        return static_cast<Color>(std::min_element(counts.begin() + first, counts.end()) - counts.begin());
    };
    const Color short_run = rarest_from(1);
    // Takes this colour out of the second search, as the two markers must differ.
    counts[short_run] = UINT32_MAX;
    return {short_run, rarest_from(0)};
}

void Write_fields(const Load_save_context& context, std::FILE* file)
{
    const int comment_length = static_cast<int>(context.comment.size());
    const int comment_size = comment_length > 0 ? Field_header_size + comment_length : 0;
    // Without a comment this is 4 + 4 + 1 = 9 bytes; a comment of 10 characters adds 2 + 10, which
    // makes 21.
    Put_file_word_le(file, comment_size + 2 * Field_header_size + Screen_size_length + Back_color_length);
    if (comment_length > 0) {
        Put_bytes(file, {Comment_field, comment_length});
        Put_text(file, context.comment);
    }
    Put_bytes(file, {Screen_size_field, Screen_size_length});
    Put_words_le(file, {context.screen_size.width, context.screen_size.height});
    Put_bytes(file, {Back_color_field, Back_color_length, Back_color});
}

void Write_run(std::FILE* file, Markers markers, Run run)
{
    if (run.length > Longest_short_run) {
        Put_bytes(file, {markers.long_run, run.color});
        Put_file_word_be(file, run.length);
    } else if (run.length > 2 || markers.include(run.color)) {
        // Three equal pixels take three bytes either way. A marker colour needs a run even for one
        // pixel, or the reader would take it for the start of a run.
        Put_bytes(file, {markers.short_run, run.color, run.length});
    } else {
        for (int i = 0; i < run.length; ++i) Put_file_byte(file, run.color);
    }
}

void Write_pixels(std::FILE* file, Const_block_view pixels, Markers markers)
{
    // The run starts empty with the first pixel's colour, so that pixel is counted like the
    // others. The picture must have at least one.
    Run run{pixels.at(0, 0), 0};
    for (int y = 0; y < pixels.height; ++y) {
        for (const Color pixel : pixels.row(y)) {
            // A 16-bit count ends at 65535: the next equal pixel writes that run and opens a new
            // one, of length 1.
            if (pixel != run.color || run.length == Longest_run) {
                Write_run(file, markers, run);
                run = {pixel, 0};
            }
            ++run.length;
        }
    }
    Write_run(file, markers, run);
}

}  // namespace

Match Detect_PKM(File_reader& file)
{
    Palette palette;
    return Match_if(Read_header(file, palette).size.area() != 0);
}

void Load_PKM(Load_save_context& context, File_reader& file)
{
    const Header header = Read_header(file, context.palette);
    const Color back_color = Read_fields(context, file, header.fields_size);
    Announce_picture_size(context, header.size);
    Back_color = back_color;
    Read_pixels(context, file, header.markers);
}

void Save_PKM(const Load_save_context& context, std::FILE* file)
{
    const Markers markers = Pick_PKM_markers();
    Put_text(file, Signature);
    Put_bytes(file, {markers.short_run, markers.long_run});
    Put_words_le(file, {context.size.width, context.size.height});
    Write_6bit_palette(file, context.palette);
    Write_fields(context, file);
    Write_pixels(file, context.pixels(), markers);
}
