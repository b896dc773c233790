/*
 * Reads and writes GIF pictures, with each image as a layer of the context. Load_GIF takes the
 * screen descriptor and its colour table, then goes from one introducer byte to the next until the
 * trailer. Pixels from the LZW decoder arrive in pieces, and Image_rows puts them in their rows,
 * interlaced or not. Extensions carry transparency, a comment, colour cycles and a recorded path.
 * Save_GIF writes the same blocks, with one graphic control ahead of each layer.
 */
#include "files/formats/gif.h"

#include "core/settings/config.h"
#include "files/formats/cycle_entries.h"
#include "files/formats/lzw.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

using namespace std::string_view_literals;

constexpr auto Signature = "GIF89a"sv;
constexpr auto Old_signature = "GIF87a"sv;

enum Introducer : std::uint8_t { Extension = 0x21, Image = 0x2C, Trailer = 0x3B };
enum Label : std::uint8_t { Graphic_control = 0xF9, Comment = 0xFE, Application = 0xFF };

// The suffix sv keeps the zero bytes in the length. The last one is written with three octal
// digits, or the 1 that follows would be taken into the escape. Both identifiers are 11 bytes
// long.
constexpr auto Cycles_identifier = "CRNG\0\0\0\0001.0"sv;
constexpr auto Path_identifier = "QORLPATH\0\0\0"sv;
constexpr std::size_t Max_sub_block_size = 255;

// The flags of the screen's and of an image's descriptor.
constexpr int Has_color_table = 0x80;
constexpr int Is_interlaced = 0x40;
constexpr int Color_resolution = 0x10;
constexpr int Table_size_bits = 0x07;

// The flags of a graphic control.
constexpr int Has_transparency = 0x01;
constexpr int Stays_in_place = 0x04;

/// Lays the pixels of one image into the context, in the order in which its rows come.
class Image_rows {
public:
    Image_rows(Load_save_context& context, Rect area, bool interlaced) : context_(context), area_(area)
    {
        if (interlaced) passes_ = Interlaced_passes;
    }

    bool is_complete() const { return passes_.empty(); }
    bool is_between_rows() const { return position_.x == 0; }

    // A piece may end in the middle of a row or span several, so it is cut at row ends and the
    // position is kept between calls. Pixels beyond the last row are dropped.
    void store(std::span<const Color> pixels)
    {
        while (!pixels.empty() && !is_complete()) {
            const int count = std::min(static_cast<int>(pixels.size()), area_.width - position_.x);
            Store_context_row(context_, area_.origin() + position_, pixels.first(count));
            pixels = pixels.subspan(count);
            position_.x += count;
            if (position_.x == area_.width) start_next_row();
        }
    }

private:
    struct Pass {
        int first_row;
        int step;
    };
    static constexpr Pass Single_pass[] = {{0, 1}};
    // With 10 rows, the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
    static constexpr Pass Interlaced_passes[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    void start_next_row()
    {
        position_ = {0, position_.y + passes_.front().step};
        // A loop, since a low image can have no row in a pass: with 2 rows, the second and third
        // passes are skipped. Running out of passes marks the image as complete, and then there is
        // no front to look at.
        while (position_.y >= area_.height) {
            passes_ = passes_.subspan(1);
            if (is_complete()) return;
            position_.y = passes_.front().first_row;
        }
    }

    Load_save_context& context_;
    Rect area_;
    std::span<const Pass> passes_ = Single_pass;  ///< The one under way, and those to come.
    Point position_;
};

void Read_color_table(Load_save_context& context, File_reader& file, int flags)
{
    if (!(flags & Has_color_table)) return;
    Clear_palette_if_wanted(context);
    // The three size bits give 2 to 256 entries. An image's own table overwrites the start of the
    // same palette that the screen's table filled.
    file.read(std::span(context.palette).first(2 << (flags & Table_size_bits)));
}

void Read_image(Load_save_context& context, File_reader& file)
{
    // Left, top, width and height; the braces make the reads happen in that order.
    const Rect area{file.word_le(), file.word_le(), file.word_le(), file.word_le()};
    const int flags = file.byte();
    Require(!area.empty());
    Read_color_table(context, file, flags);

    const bool interlaced = (flags & Is_interlaced) != 0;
    Image_rows rows(context, area, interlaced);
    const bool ended_properly = Read_lzw_pixels(file, [&](std::span<const Color> pixels) {
        rows.store(pixels);
        return !rows.is_complete();
    });
    // An image may stop early if its data ended properly after a whole row, which leaves out rows
    // at the bottom. In an interlaced one the gaps would be spread over the picture, so it has to
    // be complete.
    Require(rows.is_complete() || (ended_properly && !interlaced && rows.is_between_rows()));
}

/// Empty for the zero that ends an extension.
std::string Read_sub_block(File_reader& file)
{
    return file.text(file.byte());
}

// The first byte holds the flags and the fourth the transparent colour; the two between are the
// delay, which is ignored. Later controls still replace the transparent colour, but whether the
// background is transparent is settled before the first image.
void Take_graphic_control(Load_save_context& context, std::string_view block, bool before_first_image)
{
    Require(block.size() >= 4);
    const bool transparent = (block[0] & Has_transparency) != 0;
    context.transparent_color = transparent ? static_cast<Color>(block[3]) : 0;
    if (before_first_image) context.background_is_transparent = transparent;
}

void Read_cycles(Load_save_context& context, File_reader& file)
{
    const std::string block = Read_sub_block(file);
    // All entries must lie in a single sub-block. Its closing zero is read last, so that the file
    // then stands at the next introducer.
    Require(!block.empty() && block.size() % Cycle_entry_size == 0 && file.byte() == 0);
    for (std::size_t at = 0; at < block.size(); at += Cycle_entry_size) {
        Add_context_cycle(context, Unpack_cycle_entry(std::string_view(block).substr(at)));
    }
}

void Read_recorded_path(Recorded_path& path, File_reader& file)
{
    std::array<std::string, 2> texts;
    std::size_t count = 0;
    // Reads on to the closing zero even after the two texts it keeps, so that further blocks do
    // not pass for introducers.
    for (std::string block; !(block = Read_sub_block(file)).empty(); ++count) {
        if (count < texts.size()) texts[count] = block.substr(0, block.find('\0'));
    }
    // The path is replaced as a whole or not at all.
    if (!texts[0].empty() && !texts[1].empty()) path = {texts[0], texts[1]};
}

void Read_extension(Load_save_context& context, File_reader& file, bool before_first_image)
{
    const int label = file.byte();
    std::string block = Read_sub_block(file);
    if (label == Application && block == Cycles_identifier) return Read_cycles(context, file);
    // Without a place to put the path, the extension is skipped like an unknown one below.
    if (label == Application && block == Path_identifier && context.recorded_path) {
        return Read_recorded_path(*context.recorded_path, file);
    }

    if (label == Graphic_control) Take_graphic_control(context, block, before_first_image);
    for (; !block.empty(); block = Read_sub_block(file)) {
        // A comment that the context already has is kept, so further blocks are read but not
        // added.
        if (label == Comment && context.comment.empty()) Set_context_comment(context, block);
    }
}

// Each block must have 1 to 255 bytes: its length goes into one byte, and a length of 0 would end
// the extension.
void Write_extension(std::FILE* file, Label label, std::initializer_list<std::string_view> blocks)
{
    Put_bytes(file, {Extension, label});
    for (const std::string_view block : blocks) {
        Put_file_byte(file, static_cast<std::uint32_t>(block.size()));
        Put_text(file, block);
    }
    Put_file_byte(file, 0);
}

void Write_screen_descriptor(const Load_save_context& context, std::FILE* file)
{
    // A screen smaller than the picture would crop it.
    const Size screen = Config.Save_screen_size_in_GIF ? context.screen_size : Size{};
    // A picture of 400 by 100 on a screen of 320 by 200 gets 400 by 200. With the setting off, the
    // screen counts as 0 by 0 and the picture's size stands.
    Put_file_word_le(file, std::max(screen.width, context.size.width));
    Put_file_word_le(file, std::max(screen.height, context.size.height));
    Put_file_byte(file, Has_color_table | Color_resolution | Table_size_bits);
    Put_file_byte(file, context.transparent_color);
    Put_file_byte(file, 0);  // No pixel aspect.
    Put_bytes(file, context.palette);
}

void Write_layer(const Load_save_context& context, std::FILE* file, std::size_t layer)
{
    // To a viewer the layers are frames: they pile up quickly, and the last one stays for as long as it can.
    const int flags = Stays_in_place | (layer > 0 || context.background_is_transparent ? Has_transparency : 0);
    // Counted in hundredths of a second, so 5 is a twentieth; 0xFFFF is the most that two bytes
    // hold.
    const int delay = layer + 1 < context.layers.size() ? 5 : 0xFFFF;
    // Built from a list of characters, so that zero bytes among the four are kept. The delay goes
    // low byte first.
    const std::string control{static_cast<char>(flags), static_cast<char>(delay), static_cast<char>(delay >> 8),
                              static_cast<char>(context.transparent_color)};
    Write_extension(file, Graphic_control, {control});

    Put_file_byte(file, Image);
    Put_words_le(file, {0, 0, context.size.width, context.size.height});
    // Without the flag for a colour table, the layer uses the screen's.
    Put_file_byte(file, Table_size_bits);
    Write_lzw_pixels(file, context.layers[layer]);
}

void Write_recorded_path(const Recorded_path& path, std::FILE* file)
{
    // The added zero byte also keeps an empty text from becoming an empty block, which would end
    // the extension early. It counts towards the limit, so a text can have 254 characters.
    const std::string directory = path.directory + '\0';
    const std::string name = path.name + '\0';
    if (std::max(directory.size(), name.size()) > Max_sub_block_size) return;
    Write_extension(file, Application, {Path_identifier, directory, name});
}

}  // namespace

Match Detect_GIF(File_reader& file)
{
    const std::string signature = file.text(Signature.size());
    return Match_if(signature == Signature || signature == Old_signature);
}

void Load_GIF(Load_save_context& context, File_reader& file)
{
    file.skip(Signature.size());
    context.screen_size = {file.word_le(), file.word_le()};
    const int flags = file.byte();
    file.skip(2);  // The background colour and the pixel aspect.
    Read_color_table(context, file, flags);
    Announce_picture_size(context, context.screen_size);

    bool before_first_image = true;
    // Any other byte is passed over, the zero that ends an image among them.
    for (int introducer = file.byte(); introducer != Trailer; introducer = file.byte()) {
        if (introducer == Extension) {
            Read_extension(context, file, before_first_image);
        } else if (introducer == Image) {
            // The first image goes into the layer that the context starts with; each later one
            // opens a new layer.
            if (!before_first_image) Start_next_context_layer(context);
            before_first_image = false;
            Read_image(context, file);
        }
    }
}

void Save_GIF(const Load_save_context& context, std::FILE* file)
{
    Put_text(file, Signature);
    Write_screen_descriptor(context, file);
    if (!context.comment.empty()) Write_extension(file, Comment, {context.comment});
    if (!context.cycles.empty()) {
        Write_extension(file, Application, {Cycles_identifier, Pack_cycle_entries(context.cycles)});
    }
    for (std::size_t layer = 0; layer < context.layers.size(); ++layer) Write_layer(context, file, layer);
    if (context.recorded_path) Write_recorded_path(*context.recorded_path, file);
    Put_file_byte(file, Trailer);
}
