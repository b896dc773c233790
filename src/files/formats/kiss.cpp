/*
 * Reads and writes KiSS palettes and cels, each in a form with a header and an older one without.
 * Loading looks for the signature and a mark byte, and takes a file that lacks them for the old
 * form. Saving picks the old form when the picture uses only its first 16 colours and, for a
 * palette, when that form can also bring back the first group.
 */
#include "files/formats/kiss.h"

#include "core/arithmetic.h"
#include "files/formats/run_length.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

constexpr std::string_view Signature = "KiSS";
constexpr int Palette_mark = 16;
constexpr int Cel_mark = 32;
constexpr int Header_size = 32;
constexpr int Short_header_size = 30;  ///< Of the palettes that we write.

// Groups of 12-bit colours go to the palette from its second group on, and the first repeats the second.
constexpr int Group_size = 16;
// At 2 bytes a colour this makes 320 bytes, the only size at which a file without a header is
// taken for a palette.
constexpr int Old_KCF_colors = 10 * Group_size;
constexpr int Old_KCF_size = 2 * Old_KCF_colors;
constexpr int Old_CEL_header_size = 4;

// On success the file is left just after the mark, where both header readers go on. After a
// failure the caller has to seek.
bool Starts_with_header(File_reader& file, int mark)
{
    file.seek(0);
    return file.size() >= Short_header_size && file.matches(Signature) && file.byte() == mark;
}

bool Uses_first_group_only(const Load_save_context& context)
{
    const Color_counts counts = Tally_context_colors(context);
    return std::ranges::all_of(std::span(counts).subspan(Group_size), [](auto count) { return count == 0; });
}

void Read_12bit_colors(File_reader& file, Palette& palette, std::int64_t count)
{
    // The count comes from the file, so it is cut to the 240 entries that follow the first group.
    for (Rgb& entry : std::span(palette).subspan(Group_size, std::min<std::int64_t>(count, Color_count - Group_size))) {
        const int red_and_blue = file.byte();
        entry = Make_rgb(red_and_blue & 0xF0, file.byte() << 4, red_and_blue << 4);
    }
    std::copy_n(&palette[Group_size], Group_size, palette.begin());
}

void Load_headed_KCF(Palette& palette, File_reader& file)
{
    const int bits = file.byte();
    file.skip(2);
    const std::int64_t group_size = file.word_le();
    // The product of two 16-bit numbers may not fit in 32 bits, hence the wider type.
    const std::int64_t count = group_size * file.word_le();

    // Only the size of the file tells which of the two headers it has.
    const bool has_full_header = file.size() >= Header_size + count * Divide_rounding_up(bits, 8);
    // With 256 colours of 24 bits, a file of 32 + 768 = 800 bytes has the full header, and one of
    // 798 has the short one.
    file.seek(has_full_header ? Header_size : Short_header_size);
    if (bits == 12) Read_12bit_colors(file, palette, count);
    if (bits == 24) file.read(std::span(palette).first(std::min<std::int64_t>(count, Color_count)));
}

struct Cel {
    Rect area;  ///< Its place in a picture that ends where it does.
    int bits = 4;
};

Cel Read_cel_header(File_reader& file)
{
    if (!Starts_with_header(file, Cel_mark)) {
        file.seek(0);
        // The old header is just the width and the height, so the cel lies at the origin and keeps
        // the default of 4 bits.
        return {{0, 0, file.word_le(), file.word_le()}};
    }
    const int bits = file.byte();
    file.skip(2);
    const Size size{file.word_le(), file.word_le()};
    const Point offset{file.word_le(), file.word_le()};
    file.seek(Header_size);
    return {Rect_at(offset, size), bits};
}

/// What is left without the rows at the top and the columns at the left that are all of colour 0.
Rect Area_without_margin(Const_block_view pixels)
{
    // Starting from the far corner leaves an empty area when the whole picture is blank. If row 0
    // is blank, row 1 starts with 3 zeros and row 2 with 1, the area starts at column 1 of row 1.
    Point first{pixels.width, pixels.height};
    for (int y = 0; y < pixels.height; ++y) {
        // The run is of whatever colour comes first, so it is only a margin if that colour is 0.
        const int blank = pixels.at(0, y) == 0 ? Length_of_run(pixels.row(y), pixels.width) : 0;
        if (blank < pixels.width) first = {std::min(first.x, blank), std::min(first.y, y)};
    }
    return {first.x, first.y, pixels.width - first.x, pixels.height - first.y};
}

}  // namespace

Match Detect_KCF(File_reader& file)
{
    if (Starts_with_header(file, Palette_mark)) return Match::Certain;
    if (file.size() != Old_KCF_size) return Match::No;
    file.seek(0);
    for (int i = 0; i < Old_KCF_colors; ++i) {
        // The top four bits of each 16-bit entry are unused, so a file with one of them set is
        // something else.
        if (file.word_le() > 0x0FFF) return Match::No;
    }
    return Match::Guess;
}

void Load_KCF(Load_save_context& context, File_reader& file)
{
    if (Starts_with_header(file, Palette_mark)) return Load_headed_KCF(context.palette, file);
    file.seek(0);
    // The old form fills only entries 0 to 175, so the others would keep their earlier colours.
    Clear_palette_if_wanted(context);
    Read_12bit_colors(file, context.palette, Old_KCF_colors);
}

void Save_KCF(const Load_save_context& context, std::FILE* file)
{
    const std::span palette(context.palette);
    // The old form leaves the first group out, so it only serves when loading brings that back.
    const bool first_group_repeats =
        std::ranges::equal(palette.first(Group_size), palette.subspan(Group_size, Group_size));
    if (first_group_repeats && Uses_first_group_only(context)) {
        for (const Rgb entry : palette.subspan(Group_size, Old_KCF_colors)) {
            // Red 0x5C, green 0x3F and blue 0xA1 become the bytes 0x5A and 0x03. The low four bits
            // of each component are lost.
            Put_bytes(file, {(entry.red & 0xF0) | entry.blue >> 4, entry.green >> 4});
        }
        return;
    }
    Put_text(file, Signature);
    Put_bytes(file, {Palette_mark, 24});
    Put_words_le(file, {0, Color_count, 1, 0, 0});
    Put_zeros(file, 14);
    Put_bytes(file, palette);
}

Match Detect_CEL(File_reader& file)
{
    const bool has_header = Starts_with_header(file, Cel_mark);
    const Rect area = Read_cel_header(file).area;
    if (has_header) return Match::Certain;
    // Rows of 4-bit pixels fill whole bytes, so a cel of 5 by 2 takes 2 * 3 bytes, and its file 4
    // + 6 = 10.
    const std::int64_t pixels_size = std::int64_t{area.height} * Divide_rounding_up(area.width, 2);
    return Match_if(pixels_size > 0 && file.size() == Old_CEL_header_size + pixels_size, Match::Likely);
}

void Load_CEL(Load_save_context& context, File_reader& file)
{
    const auto [area, bits] = Read_cel_header(file);
    Require(bits == 4 || bits == 8);
    // The picture reaches from the origin to the far corner of the cel, so the offset becomes a
    // margin.
    Announce_picture_size(context, {area.x + area.width, area.y + area.height});
    context.screen_size = context.size;
    Read_packed_rows(context, file, area, bits);
}

void Save_CEL(const Load_save_context& context, std::FILE* file)
{
    if (Uses_first_group_only(context)) {
        Put_words_le(file, {context.size.width, context.size.height});
        Write_packed_rows(file, context.pixels(), 4);
        return;
    }
    const Rect area = Area_without_margin(context.pixels());
    Put_text(file, Signature);
    Put_bytes(file, {Cel_mark, 8});
    Put_words_le(file, {0, area.width, area.height, area.x, area.y});
    Put_zeros(file, 16);
    Write_packed_rows(file, context.pixels().part(area), 8);
}
