/*
 * Copies, overlays, recolours, turns and counts rectangles of one-byte pixels, row by row through
 * views whose pitch lets a block be a window in a larger picture. Overlaying, remapping, turning
 * and scrolling rely on the caller to match the sizes, while the plain copy clips to what both
 * blocks share.
 */
#include "core/picture/block.h"

#include "core/picture/resampler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

Image_buffer::Image_buffer(Const_block_view source) : width(source.width), height(source.height)
{
    // With no gap between rows the block is one run of memory; otherwise the buffer gets its size
    // first, so that the row copy has somewhere to write.
    if (source.pitch == width) {
        pixels.assign(source.pixels, source.pixels + size().area());
    } else {
        pixels.resize(size().area());
        Copy_block_between_buffers(source, view());
    }
}

void Fill_block(Block_view block, Color color)
{
    for (int y = 0; y < block.height; ++y) std::fill_n(&block.at(0, y), block.width, color);
}

void Copy_block_between_buffers(Const_block_view source, Block_view destination)
{
    const Rect common = Intersection(source.bounds(), destination.bounds());
    // Leaving here keeps empty blocks, whose pixel pointer may be null, away from `memcpy`.
    if (common.empty()) return;
    for (int y = 0; y < common.height; ++y) std::memcpy(&destination.at(0, y), &source.at(0, y), common.width);
}

void Overlay_block(Const_block_view source, Block_view destination, Color transparent)
{
    for (int y = 0; y < source.height; ++y) {
        const std::span<const Color> row = source.row(y);
        Color* target = &destination.at(0, y);
        std::transform(row.begin(), row.end(), target, target,
                       [=](Color over, Color under) { return over == transparent ? under : over; });
    }
}

void Remap_block_through_table(const Color_table& table, Const_block_view source, Block_view destination)
{
    // Each pixel is read once and written to the same place, which is why source and destination
    // may be one block.
    for (int y = 0; y < source.height; ++y) {
        std::ranges::transform(source.row(y), &destination.at(0, y), [&](Color color) { return table[color]; });
    }
}

void Mirror_block_horizontally(Block_view block)
{
    for (int y = 0; y < block.height; ++y) std::ranges::reverse(block.row(y));
}

void Mirror_block_vertically(Block_view block)
{
    // Only half the rows are visited, or each pair would be swapped back. Of 5 rows, 0 and 4 then
    // 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < block.height / 2; ++y) std::ranges::swap_ranges(block.row(y), block.row(block.height - 1 - y));
}

void Turn_block_half(Block_view block)
{
    Mirror_block_horizontally(block);
    Mirror_block_vertically(block);
}

void Turn_block_clockwise(Const_block_view source, Block_view destination)
{
    for (int y = 0; y < source.height; ++y) {
        // The top source row becomes the right-hand column. From a block 3 wide and 2 high, (0, 0)
        // goes to (1, 0) and (2, 1) to (0, 2).
        for (int x = 0; x < source.width; ++x) destination.at(source.height - 1 - y, x) = source.at(x, y);
    }
}

void Turn_block_anticlockwise(Const_block_view source, Block_view destination)
{
    for (int y = 0; y < source.height; ++y) {
        // The top source row becomes the left-hand column, read upwards: with the same 3 by 2
        // block, (0, 0) goes to (0, 2).
        for (int x = 0; x < source.width; ++x) destination.at(y, source.width - 1 - x) = source.at(x, y);
    }
}

void Stretch_block(Const_block_view source, Block_view destination, bool flip_x, bool flip_y)
{
    Resample_block(source, destination, Resampler(source.width, destination.width, flip_x),
                   Resampler(source.height, destination.height, flip_y));
}

void Scroll_image_with_wrap(Const_block_view source, Block_view destination, Point shift)
{
    // The pixels from `staying` on wrap round to the front. With width 5 and shift 2 it is 3, so
    // the row a b c d e is written as d e a b c.
    const int staying = source.width - shift.x;
    for (int y = 0; y < source.height; ++y) {
        // One subtraction is enough because the shift is less than the height.
        const int moved_y = y + shift.y < source.height ? y + shift.y : y + shift.y - source.height;
        const Color* row = &source.at(0, y);
        std::rotate_copy(row, row + staying, row + source.width, &destination.at(0, moved_y));
    }
}

void Tally_colors(Const_block_view block, Color_counts& counts)
{
    // One block cannot overflow a count, but sixteen layers can.
    Color_counts added{};
    for (int y = 0; y < block.height; ++y) {
        for (const Color color : block.row(y)) ++added[color];
    }
    for (int color = 0; color < Color_count; ++color) {
        // Adds no more than the room left, so the sum cannot wrap: a count 10 short of the maximum
        // that should gain 25 gains 10.
        counts[color] += std::min(added[color], std::numeric_limits<std::uint32_t>::max() - counts[color]);
    }
}

int Number_of_used_colors(const Color_counts& counts)
{
    return Color_count - static_cast<int>(std::ranges::count(counts, 0U));
}
