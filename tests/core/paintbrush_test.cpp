/*
 * Draws paintbrushes through the global shape and sprite and compares them with small pictures
 * made of # and dots. Choose sets the shape and then resizes, and the cells, the handle or a
 * preset are read afterwards. The sprite keeps its content between calls, and some cases depend on
 * what the previous shape left there.
 */
#include "core/paintbrush.h"

#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using Kind = Paintbrush_kind;

/// The rows, with a blank between them.
std::string Picture_of(Const_block_view cells)
{
    std::string picture;
    for (int y = 0; y < cells.height; ++y) {
        if (y > 0) picture += ' ';
        for (const Color cell : cells.row(y)) picture += cell ? '#' : '.';
    }
    return picture;
}

void Choose(Kind shape, Size size)
{
    // The shape has to be set first, because the resizing that follows draws whichever shape is
    // current.
    Paintbrush_shape = shape;
    Resize_paintbrush_shape(size);
}

}  // namespace

TEST(Paintbrush, Built_in_shapes_are_drawn_at_any_size)
{
    const struct {
        Kind shape;
        Size size;
        const char* picture;
    } cases[] = {
        {Kind::Round, {1, 1}, "#"},
        {Kind::Round, {3, 3}, ".#. ### .#."},
        {Kind::Round, {4, 4}, ".##. #### #### .##."},
        {Kind::Square, {3, 2}, "### ###"},
        {Kind::Horizontal, {4, 1}, "####"},
        {Kind::Vertical, {1, 3}, "# # #"},
        {Kind::Slash, {3, 3}, "..# .#. #.."},
        {Kind::Antislash, {3, 3}, "#.. .#. ..#"},
        {Kind::Cross, {3, 3}, "#.# .#. #.#"},
        {Kind::Plus, {5, 5}, "..#.. ..#.. ##### ..#.. ..#.."},
        {Kind::Diamond, {5, 5}, "..#.. .###. ##### .###. ..#.."},
        {Kind::Sieve_round, {1, 1}, "#"},
        {Kind::Sieve_round, {4, 4}, ".#.. #.#. .#.# ..#."},
        {Kind::Sieve_square, {3, 3}, "#.# .#. #.#"},
        {Kind::Custom, {2, 2}, "#. .#"},  // What the shape before it left.
    };
    // The cases run in order, and the custom one must stay right after the 3 by 3 sieve: it draws
    // nothing and shows the sieve's top left 2 by 2 cells.
    for (const auto& [shape, size, picture] : cases) {
        Choose(shape, size);
        EXPECT_EQ(Picture_of(Paintbrush_cells()), picture);
    }
}

TEST(Paintbrush, Size_is_held_to_the_sprite)
{
    Choose(Kind::Square, {500, -3});
    EXPECT_EQ(Paintbrush_cells().size(), (Size{127, 1}));
    // The handle is half the size, rounded down: 127 / 2 = 63 and 1 / 2 = 0.
    EXPECT_EQ((Point{Paintbrush_offset_X, Paintbrush_offset_Y}), (Point{63, 0}));
}

TEST(Paintbrush, Random_dots_are_sparse_inside_a_disc_and_never_touch)
{
    // Fills the whole area first, so that cells the random brush fails to clear show up as dots
    // outside the disc or next to each other.
    Choose(Kind::Square, {101, 101});
    Choose(Kind::Random, {101, 101});
    int dots = 0;
    for (int y = 0; y < 101; ++y) {
        for (int x = 0; x < 101; ++x) {
            if (!Paintbrush_sprite.at(x, y)) continue;
            ++dots;
            // The disc has a radius of 50.5, whose square is 2550.25.
            EXPECT_LE((x - 50) * (x - 50) + (y - 50) * (y - 50), 2550);
            // Looking right and down is enough, since each pair of neighbours is met from its left
            // or upper cell. Diagonal neighbours are allowed.
            EXPECT_FALSE(Paintbrush_sprite.at(x + 1, y) || Paintbrush_sprite.at(x, y + 1));
        }
    }
    // An eighth of 8012 cells, of which 49 in 64 are not cleared by a neighbour.
    EXPECT_NEAR(dots, 767, 100);
}

TEST(Paintbrush, A_preset_keeps_the_middle_of_a_large_shape)
{
    Choose(Kind::Plus, {25, 25});
    const Paintbrush_preset preset = Paintbrush_as_preset();
    EXPECT_EQ(preset.size, (Size{25, 25}));
    EXPECT_EQ(preset.handle, (Point{12, 12}));
    // The centre of the plus, at 12, 12, lands at 8, 8 of the preset, so the preset holds columns
    // and rows from 4 on. The size and the handle still describe the whole shape.
    EXPECT_EQ(Picture_of(preset.sprite.view().part({0, 7, 16, 2})), "........#....... ################");
}

TEST(Paintbrush, Default_presets_fill_every_place)
{
    Setup_default_paintbrushes();
    const struct {
        int index;
        Point handle;
        const char* picture;
    } cases[] = {
        {0, {0, 0}, "#"},
        {12, {1, 1}, ".#. ### .#."},
        {24, {1, 0}, "##"},
        {28, {0, 1}, "# #"},
        {39, {1, 1}, "#. .#"},
        {42, {2, 2}, "..#. .... #... ...#"},
        {45, {1, 1}, ".## ### ##."},
        {47, {3, 3}, ".....## ...##.. ..#.... .#..... .#..... #...... #......"},
    };
    for (const auto& [index, handle, picture] : cases) {
        const Paintbrush_preset& preset = Paintbrush[index];
        // Only the part that the preset's size covers is compared.
        EXPECT_EQ(Picture_of(preset.sprite.view().part(Rect_at({}, preset.size))), picture);
        EXPECT_EQ(preset.handle, handle);
    }
    // Setting up the presets must also leave a single pixel as the current brush.
    EXPECT_EQ(Picture_of(Paintbrush_cells()), "#");
}
