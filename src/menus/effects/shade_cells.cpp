/*
 * Edits a fixed row of shade cells in place by shifting its tail. Blocks that would run past the
 * end are cut to what fits.
 */
#include "menus/effects/shade_cells.h"

#include <algorithm>
#include <numeric>

void Delete_shade_cells(Shade_cells& cells, Selection doomed)
{
    // `shift_left` returns the end of what it moved; the cells from there on hold stale values and
    // are blanked.
    const auto freed = std::shift_left(cells.begin() + doomed.first(), cells.end(), doomed.size());
    std::fill(freed, cells.end(), Blank_shade_cell);
}

void Insert_shade_colors(Shade_cells& cells, Selection colors, int position)
{
    const auto room = Selected(cells, colors.moved_to(position, Shade_cell_count));
    // With three cells left, the colours 10 to 14 are cut to 10 to 12.
    const Selection inserted{colors.first(), colors.first() + static_cast<int>(room.size()) - 1};
    // Old copies must go before the new ones come in, or those would be blanked too. A disabled
    // mark stays on its cell.
    for (Shade_cell& cell : cells) {
        if (!Is_blank_cell(cell) && inserted.contains(Color_of_cell(cell))) {
            cell = (cell & Disabled_shade_cell) | Blank_shade_cell;
        }
    }
    std::shift_right(cells.begin() + position, cells.end(), inserted.size());
    std::iota(room.begin(), room.end(), static_cast<Shade_cell>(inserted.first()));
}

void Insert_shade_blank(Shade_cells& cells, int position)
{
    if (position > Last_shade_cell) return;
    std::shift_right(cells.begin() + position, cells.end(), 1);
    cells[position] = Blank_shade_cell;
}

Selection Move_shade_block(Shade_cells& cells, Selection block, int target)
{
    const Selection moved = block.moved_to(target, Shade_cell_count);
    // The source is cut to the length that fits at the target, so both ends of the move agree.
    Move_selected(cells, moved.moved_to(block.first(), Shade_cell_count), target);
    return moved;
}

std::vector<std::span<const Shade_cell>> Shade_series(const Shade_cells& cells)
{
    std::vector<std::span<const Shade_cell>> series;
    For_each_shade_run(cells, [&](std::span<const Shade_cell> run) { series.push_back(run); });
    return series;
}
