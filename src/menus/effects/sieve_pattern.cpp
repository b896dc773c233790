/*
 * Changes the sieve pattern, which is held in `Sieve`, `Sieve_width` and `Sieve_height` together.
 * Inverting, scrolling, resizing and taking the brush's shape go through `Rebuild_sieve`, while a
 * preset replaces the cells and the size outright. The last function goes the other way and draws
 * the pattern into the brush.
 */
#include "menus/effects/sieve_pattern.h"

#include "core/arithmetic.h"
#include "core/picture/pictures.h"
#include "draw/brush.h"
#include "draw/paintbrush_choice.h"
#include "screen/skin.h"

#include <algorithm>

namespace {

/// Gives the pattern a size, and each cell in use `value_at(column, row)`, which still reads the old pattern.
void Rebuild_sieve(Size size, auto&& value_at)
{
    const int width = std::clamp(size.width, 1, Max_sieve_side);
    const int height = std::clamp(size.height, 1, Max_sieve_side);
    // The new cells are worked out in a copy, so `value_at` can read neighbours that would
    // otherwise be overwritten already.
    Sieve_cells cells = Sieve;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) cells[x][y] = value_at(x, y);
    }
    Sieve = cells;
    Sieve_width = width;
    // The size is stored after the loops because scrolling and resizing read the old one in
    // `value_at`.
    Sieve_height = height;
}

}  // namespace

Sieve_cells Sieve_preset(int preset)
{
    Sieve_cells cells;
    for (int x = 0; x < Max_sieve_side; ++x) {
        // The highest of 16 bits is the leftmost cell: column 0 tests 0x8000, column 3 tests
        // 0x1000.
        for (int y = 0; y < Max_sieve_side; ++y) cells[x][y] = (Gfx->Sieve_pattern[preset][y] & (0x8000 >> x)) != 0;
    }
    return cells;
}

void Load_sieve_preset(int preset)
{
    Sieve = Sieve_preset(preset);
    Sieve_width = Sieve_height = Max_sieve_side;
}

void Invert_sieve_pattern()
{
    Rebuild_sieve(Sieve_size(), [](int x, int y) { return !Sieve[x][y]; });
}

void Scroll_sieve(Point shift)
{
    Rebuild_sieve(Sieve_size(), [shift](int x, int y) {
        // With a width of 8 and a shift of 1 to the right, column 0 reads column 7.
        return Sieve[Modulo(x - shift.x, Sieve_width)][Modulo(y - shift.y, Sieve_height)];
    });
}

void Resize_sieve(Size size, bool fill)
{
    Rebuild_sieve(size, [fill](int x, int y) { return x < Sieve_width && y < Sieve_height ? Sieve[x][y] : fill; });
}

void Take_sieve_from_brush()
{
    Rebuild_sieve(Brush.size(), [](int x, int y) { return Brush.at(x, y) != Back_color; });
}

void Transfer_sieve_to_brush()
{
    const auto draw = [](Block_view pixels) {
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) pixels.at(x, y) = Sieve[x][y] ? Fore_color : Back_color;
        }
    };
    // Without a new brush, the palette and the paintbrush shape stay as they were.
    if (!Realloc_brush(Sieve_size(), Back_color, draw)) return;
    Brush_original_palette = Main_palette;
    Recolorize_brush();
    Select_paintbrush_shape(Paintbrush_kind::Color_brush);
}
