#pragma once

#include "core/picture/page.h"
#include "files/thumbnail.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// All that a file format sees of the program. It needs no screen, and a load into it changes no picture:
// `Load_image` hands the result on once the format is done.

enum class Context_kind {
    Page,           ///< The main picture.
    Grabbed_brush,  ///< The brush.
    Preview,        ///< The thumbnail of the file selector.
    Resource,       ///< A skin, a font or the icon.
};

/// Where a picture came from, as its safety backups remember it.
struct Recorded_path {
    std::string directory;
    std::string name;
};

/// What one load or save is about. `files/load_save.h` has the functions that prepare one.
struct Load_save_context {
    Context_kind kind = Context_kind::Page;
    std::string file_name;
    std::string directory;
    File_format format_id = File_format::Gif;  ///< The one to write, or to try first; after a load, the one found.

    /// A loader overwrites the entries that its file supplies.
    Palette palette{};

    // A saver reads these. A loader finds them blank, and fills those that its file supplies, in any order.
    std::string comment;
    bool background_is_transparent = false;
    Color transparent_color = 0;
    std::vector<Gradient_range> cycles;          ///< The ranges that can cycle, `Gradient_range_count` at most.
    Size screen_size;                            ///< Of the screen that the picture was made on; 0 by 0 when unknown.
    std::optional<Recorded_path> recorded_path;  ///< Only a safety backup has one, to be written or to be filled.

    // A saver reads these too. A loader sets them through `Announce_picture_size`.
    Size size;
    Pixel_aspect aspect = Pixel_aspect::Square;
    bool truecolor = false;

    /// What is being saved, from the bottom layer up. A format without layers gets exactly one.
    std::vector<Const_block_view> layers;
    Const_block_view pixels() const { return layers.front(); }

    // What has been loaded: the layers of a page, the one image of a brush or a surface, or a thumbnail.
    std::vector<Image_buffer> loaded_layers;
    Thumbnail thumbnail;
    int layer_index = 0;  ///< The layer that the rows go to.

    bool out_of_memory = false;  ///< That, and not the file, is why the load failed.

    bool size_is_announced() const { return Is_valid_image_size(size); }
};

/// Thrown by a format for a file that it cannot read or write. The load or the save ends there.
struct Format_error {
    const char* warning = nullptr;  ///< What a saver tells the user about a picture that it refuses.
};

/// Throws `Format_error` unless the condition holds.
inline void Require(bool condition, const char* warning = nullptr)
{
    if (!condition) throw Format_error{warning};
}

/// To be called once, before the first row; every pixel starts as colour 0. From here on a failure keeps what was
/// read, so a loader checks all that it can beforehand. Refuses a side outside 1 to `Max_image_side`.
void Announce_picture_size(Load_save_context& context, Size size, Pixel_aspect aspect = Pixel_aspect::Square);

/// The same for a picture that comes through `Store_rgb_row`. It gets the fixed 3-3-2 palette.
void Announce_truecolor_picture(Load_save_context& context, Size size);

/// Store a row, or a part of one, from `start` rightwards. Whatever lies outside the picture is dropped.
void Store_context_row(Load_save_context& context, Point start, std::span<const Color> pixels);
void Store_rgb_row(Load_save_context& context, Point start, std::span<const Rgb> pixels);

/// Sends the next rows to a new top layer of the transparent colour, or to the last one when the page is full.
void Start_next_context_layer(Load_save_context& context);

/// Blackens the palette if the user wants nothing left of it when a file with fewer colours is loaded.
void Clear_palette_if_wanted(Load_save_context& context);

/// Keeps as much of the text as a comment holds, up to its first zero byte.
void Set_context_comment(Load_save_context& context, std::string_view text);

/// Ignores a range of one colour, and one that there is no room for.
void Add_context_cycle(Load_save_context& context, const Gradient_range& range);

/// The number of pixels of each colour in what is being saved.
Color_counts Tally_context_colors(const Load_save_context& context);
