#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

#include <cstddef>
#include <span>
#include <vector>

/// A rectangle of pixels in memory that somebody else owns. Nothing here checks bounds.
template <typename Element>
struct Basic_block_view {
    Element* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = width;  ///< Bytes from the start of one row to the start of the next.

    Size size() const { return {width, height}; }
    Rect bounds() const { return {0, 0, width, height}; }
    Element& at(int x, int y) const { return pixels[std::ptrdiff_t{y} * pitch + x]; }
    std::span<Element> row(int y) const { return {&at(0, y), static_cast<std::size_t>(width)}; }
    Basic_block_view part(Rect area) const { return {&at(area.x, area.y), area.width, area.height, pitch}; }

    operator Basic_block_view<const Color>() const { return {pixels, width, height, pitch}; }
};

using Block_view = Basic_block_view<Color>;
using Const_block_view = Basic_block_view<const Color>;

/// A rectangle of pixels of its own, row after row with no padding.
struct Image_buffer {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Image_buffer() = default;
    explicit Image_buffer(Size size, Color fill = 0) : width(size.width), height(size.height), pixels(size.area(), fill)
    {
    }
    explicit Image_buffer(Const_block_view source);

    Size size() const { return {width, height}; }
    Block_view view() { return {pixels.data(), width, height}; }
    Const_block_view view() const { return {pixels.data(), width, height}; }
    Color& at(int x, int y) { return view().at(x, y); }
    Color at(int x, int y) const { return view().at(x, y); }

    friend bool operator==(const Image_buffer&, const Image_buffer&) = default;
};

void Fill_block(Block_view block, Color color);

/// Copies the source to the top-left corner of the destination, as far as both reach. They must not overlap.
void Copy_block_between_buffers(Const_block_view source, Block_view destination);

/// Copies the source's pixels, all but those of one colour, to a destination of the same size.
void Overlay_block(Const_block_view source, Block_view destination, Color transparent);

/// Writes each source pixel's entry of the table. The two blocks have one size, and may be the same.
void Remap_block_through_table(const Color_table& table, Const_block_view source, Block_view destination);

void Mirror_block_horizontally(Block_view block);
void Mirror_block_vertically(Block_view block);
void Turn_block_half(Block_view block);

/// A quarter turn, into a destination that is as wide as the source is high, and as high as it is wide.
void Turn_block_clockwise(Const_block_view source, Block_view destination);
void Turn_block_anticlockwise(Const_block_view source, Block_view destination);

/// Resamples the source to the size of the destination, by the nearest pixel.
void Stretch_block(Const_block_view source, Block_view destination, bool flip_x = false, bool flip_y = false);

/// Copies the source shifted right and down, what leaves at one edge coming back at the other.
/// The two blocks have one size, and the shift lies inside it.
void Scroll_image_with_wrap(Const_block_view source, Block_view destination, Point shift);

/// Adds the pixels of the block to the counts, which stop at their maximum.
void Tally_colors(Const_block_view block, Color_counts& counts);

/// How many of the counts are not 0.
int Number_of_used_colors(const Color_counts& counts);
