/*
 * Holds the current brush and the tables of stored ones, and makes the pixels of the built-in
 * shapes. `Draw_built_in_shape` asks `Shape_covers` about each cell, both for presets and when
 * `Resize_paintbrush_shape` changes the current brush. `Setup_default_paintbrushes` fills the
 * presets in order, and `Paintbrush_as_preset` turns the current brush into one. Shape, sprite,
 * size and handle of the current brush are separate globals that have to agree.
 */
#include "core/paintbrush.h"

#include "core/random.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

Paintbrush_kind Paintbrush_shape = Paintbrush_kind::Round;
// Starts with the one set pixel that the width and height of 1 describe. The buffer has the
// largest side from the start, so a resize needs no new one.
Image_buffer Paintbrush_sprite = [] {
    Image_buffer sprite(Size{Max_paintbrush_side, Max_paintbrush_side});
    sprite.at(0, 0) = 1;
    return sprite;
}();
int Paintbrush_width = 1, Paintbrush_height = 1;
int Paintbrush_offset_X = 0, Paintbrush_offset_Y = 0;

std::array<Paintbrush_preset, Paintbrush_preset_count> Paintbrush;
std::array<Brush_container_slot, Brush_container_size> Brush_container;

namespace {

/// Negative for a cell inside the disc that is as wide as the shape, and 0 for one on its rim.
int Beyond_disc(Size size, int x, int y)
{
    // Distances are doubled so that the middle of an even width stays a whole number: width 4
    // gives -3, -1, 1, 3 and width 5 gives -4, -2, 0, 2, 4.
    const int across = 2 * x - size.width + 1;
    const int down = 2 * y - size.height + 1;
    return across * across + down * down - Round_paintbrush_threshold(size.width);
}

bool Shape_covers(Paintbrush_kind shape, Size size, int x, int y)
{
    const int middle = size.width / 2;
    const bool even = (x + y) % 2 == 0;
    switch (shape) {
    case Paintbrush_kind::Round: return Beyond_disc(size, x, y) <= 0;
    case Paintbrush_kind::Horizontal: return y == 0;
    case Paintbrush_kind::Vertical: return x == 0;
    case Paintbrush_kind::Slash: return x == size.width - 1 - y;
    case Paintbrush_kind::Antislash: return x == y;
    case Paintbrush_kind::Random: return Beyond_disc(size, x, y) < 0 && Random_below(8) == 0;
    case Paintbrush_kind::Cross: return x == y || x == size.height - 1 - y;
    case Paintbrush_kind::Plus: return x == middle || y == middle;
    case Paintbrush_kind::Diamond: return std::abs(x - middle) + std::abs(y - middle) <= middle;
    // Cells with an odd sum are set, except at width 1, whose only cell has an even sum and would
    // otherwise stay empty.
    case Paintbrush_kind::Sieve_round: return Beyond_disc(size, x, y) < 0 && even == (size.width == 1);
    case Paintbrush_kind::Sieve_square: return even;
    default: return true;
    }
}

void Draw_built_in_shape(Paintbrush_kind shape, Block_view cells)
{
    for (int y = 0; y < cells.height; ++y) {
        for (int x = 0; x < cells.width; ++x) {
            cells.at(x, y) = Shape_covers(shape, cells.size(), x, y);
            // Random dots that touched would read as clumps.
            if (shape == Paintbrush_kind::Random && cells.at(x, y)) {
                // The cells to the left and above are already drawn, so the newer dot wins: hits
                // at x = 1, 2 and 3 of a row leave just the one at 3. Diagonal neighbours stay.
                if (x > 0) cells.at(x - 1, y) = 0;
                if (y > 0) cells.at(x, y - 1) = 0;
            }
        }
    }
}

/// A preset with the handle in the middle. A `bitmap` gives its cells, the high bit first and the rows not padded.
Paintbrush_preset Define_paintbrush_preset(Paintbrush_kind shape, Size size,
                                           std::initializer_list<std::uint8_t> bitmap = {})
{
    Paintbrush_preset preset{.shape = shape, .size = size, .handle = {size.width / 2, size.height / 2}};
    const Block_view cells = preset.sprite.view().part(Rect_at({}, size));
    if (bitmap.size() == 0) {
        Draw_built_in_shape(shape, cells);
        return preset;
    }
    for (int i = 0; i < size.width * size.height; ++i) {
        // Cell i is bit 7 - i % 8 of byte i / 8. In the 3 by 3 bitmap {0x7F, 0x00}, cells 0 and 8
        // are clear, which leaves a square without its top left and bottom right corners. The
        // bitmap must hold a bit for every cell.
        cells.at(i % size.width, i / size.width) = (std::data(bitmap)[i / 8] >> (7 - i % 8)) & 1;
    }
    return preset;
}

}  // namespace

void Resize_paintbrush_shape(Size size)
{
    Paintbrush_width = std::clamp(size.width, 1, Max_paintbrush_side);
    Paintbrush_height = std::clamp(size.height, 1, Max_paintbrush_side);
    Paintbrush_offset_X = Paintbrush_width / 2;
    Paintbrush_offset_Y = Paintbrush_height / 2;
    // Other shapes keep their pixels under the new size.
    if (Is_built_in_shape(Paintbrush_shape)) Draw_built_in_shape(Paintbrush_shape, Paintbrush_cells());
}

Paintbrush_preset Paintbrush_as_preset()
{
    Paintbrush_preset preset{.shape = Paintbrush_shape,
                             .size = {Paintbrush_width, Paintbrush_height},
                             .handle = {Paintbrush_offset_X, Paintbrush_offset_Y}};
    const Size kept{std::min(Paintbrush_width, Paintbrush_sample_side),
                    std::min(Paintbrush_height, Paintbrush_sample_side)};
    // Keeps the middle: a side 5 cells too long loses 5 / 2 = 2 before the kept part and 3 after
    // it. `size` and `handle` still describe the whole brush.
    const Point corner{(Paintbrush_width - kept.width) / 2, (Paintbrush_height - kept.height) / 2};
    Copy_block_between_buffers(Paintbrush_cells().part(Rect_at(corner, kept)), preset.sprite.view());
    return preset;
}

void Setup_default_paintbrushes()
{
    using Kind = Paintbrush_kind;
    // The calls below fill 48 entries in order and nothing stops `next` at the end, so
    // `Paintbrush_preset_count` must keep up with them.
    auto next = Paintbrush.begin();
    const auto add = [&](Kind shape, std::initializer_list<int> sides) {
        for (const int side : sides) *next++ = Define_paintbrush_preset(shape, Size_for_shape(shape, {side, side}));
    };
    const auto add_bitmap = [&](Kind shape, int side, std::initializer_list<std::uint8_t> bitmap) {
        *next++ = Define_paintbrush_preset(shape, {side, side}, bitmap);
    };

    add(Kind::Square, {1, 2, 3, 4, 5, 7, 8, 12, 16});
    add(Kind::Sieve_square, {16});
    add(Kind::Diamond, {15, 5});
    add(Kind::Round, {3, 4, 5, 6, 8, 10, 12, 14, 16});
    add(Kind::Sieve_round, {15, 11, 5});
    add(Kind::Horizontal, {2, 3, 4, 8});
    add(Kind::Vertical, {2, 3, 4, 8});
    add(Kind::Cross, {3, 5});
    add(Kind::Plus, {5, 15});
    add(Kind::Slash, {2, 4, 8});
    add(Kind::Antislash, {2, 4, 8});
    // Given as bitmaps, these dots are the same at every setup, where `Draw_built_in_shape` would
    // scatter new ones.
    add_bitmap(Kind::Random, 4, {0x20, 0x81});
    add_bitmap(Kind::Random, 8, {0x44, 0x00, 0x11, 0x00, 0x88, 0x01, 0x40, 0x08});
    add_bitmap(Kind::Random, 13, {0x08, 0x00, 0x08, 0x90, 0x00, 0x10, 0x42, 0x10, 0x02, 0x06, 0x02,
                                  0x02, 0x04, 0x02, 0x08, 0x42, 0x10, 0x44, 0x00, 0x00, 0x44, 0x00});
    add_bitmap(Kind::Custom, 3, {0x7F, 0x00});
    add_bitmap(Kind::Custom, 3, {0xDD, 0x80});
    add_bitmap(Kind::Custom, 7, {0x06, 0x30, 0x82, 0x04, 0x10, 0x20, 0x00});
}
