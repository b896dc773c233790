/*
 * Carries pixels and properties between a file format and the program through a
 * `Load_save_context`. A loader announces the size first, which prepares a thumbnail or the first
 * layer, and then stores rows. Colour triples are reduced to palette numbers and then take the
 * same path as other rows. Runs are clipped to the announced size, so they may reach outside it.
 */
#include "files/context.h"

#include "core/color/conversions.h"
#include "core/settings/config.h"

#include <algorithm>

namespace {

/// Cuts a run of pixels down to what lies inside the picture, and moves its start to match.
template <typename Pixel>
std::span<const Pixel> Clip_run(Size picture, Point& start, std::span<const Pixel> pixels)
{
    // In a picture 10 wide, 8 pixels from x = -3 become 5 from x = 0, with 3 dropped in front.
    const Rect inside = Intersection({start.x, start.y, static_cast<int>(pixels.size()), 1}, Rect_at({}, picture));
    if (inside.empty()) return {};

    const int dropped = inside.x - start.x;
    start.x = inside.x;
    return pixels.subspan(dropped, inside.width);
}

}  // namespace

void Announce_picture_size(Load_save_context& context, Size size, Pixel_aspect aspect)
{
    Require(Is_valid_image_size(size));
    if (context.kind == Context_kind::Preview) {
        context.thumbnail.start(size, aspect);
    } else {
        context.loaded_layers.clear();
        context.loaded_layers.emplace_back(size);
    }
    // Set only now, so that a failed allocation above does not leave the size announced.
    context.size = size;
    context.aspect = aspect;
    context.layer_index = 0;
}

void Announce_truecolor_picture(Load_save_context& context, Size size)
{
    Announce_picture_size(context, size);
    context.truecolor = true;
    Fill_rgb332_palette(context.palette);
}

void Store_context_row(Load_save_context& context, Point start, std::span<const Color> pixels)
{
    pixels = Clip_run(context.size, start, pixels);
    if (pixels.empty()) return;

    if (context.kind != Context_kind::Preview) {
        std::ranges::copy(pixels, &context.loaded_layers.back().at(start.x, start.y));
    } else if (context.layer_index == 0) {
        context.thumbnail.sample(start, pixels, std::nullopt);
    } else {
        context.thumbnail.sample(start, pixels, context.transparent_color);
    }
}

void Store_rgb_row(Load_save_context& context, Point start, std::span<const Rgb> pixels)
{
    // A thumbnail does not keep every row, and the others need no conversion.
    if (context.kind == Context_kind::Preview && !context.thumbnail.keeps_row(start.y)) return;

    // The palette is fixed, so the triples are reduced as they come and never take memory of their own.
    std::array<Color, 256> colors;
    for (pixels = Clip_run(context.size, start, pixels); !pixels.empty();) {
        // A run of 600 pixels goes in pieces of 256, 256 and 88, and `start.x` moves on by each.
        const std::size_t count = std::min(pixels.size(), colors.size());
        Reduce_truecolor_to_256(pixels.first(count), colors.data());
        Store_context_row(context, start, std::span(colors).first(count));
        pixels = pixels.subspan(count);
        start.x += static_cast<int>(count);
    }
}

void Start_next_context_layer(Load_save_context& context)
{
    if (context.layer_index == Max_layers - 1) return;

    // Only a page grows. For a brush or a resource, `back()` stays the one image, so the next rows
    // overwrite it. A preview needs just the new index, which has its rows sampled with the
    // transparent colour.
    if (context.kind == Context_kind::Page) context.loaded_layers.emplace_back(context.size, context.transparent_color);
    ++context.layer_index;
}

void Clear_palette_if_wanted(Load_save_context& context)
{
    if (Config.Clear_palette) context.palette = {};
}

void Set_context_comment(Load_save_context& context, std::string_view text)
{
    // Without a zero byte, `find` gives the largest `size_t`, so the length limit wins; `substr`
    // itself stops at the end of a shorter text.
    context.comment = text.substr(0, std::min<std::size_t>(text.find('\0'), Max_comment_length));
}

void Add_context_cycle(Load_save_context& context, const Gradient_range& range)
{
    if (range.first != range.last && context.cycles.size() < Gradient_range_count) context.cycles.push_back(range);
}

Color_counts Tally_context_colors(const Load_save_context& context)
{
    Color_counts counts{};
    for (const Const_block_view layer : context.layers) Tally_colors(layer, counts);
    return counts;
}
