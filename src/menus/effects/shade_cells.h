#pragma once

#include "core/settings/effect_settings.h"
#include "menus/selection.h"

#include <span>
#include <vector>

// Editing the row of cells of a shade. The row keeps its length: cells fall off its end, and blanks come in there.

using Shade_cells = decltype(Shade_ramp::cells);

constexpr int Last_shade_cell = Shade_cell_count - 1;

constexpr bool Is_blank_cell(Shade_cell cell)
{
    return (cell & Blank_shade_cell) != 0;
}

/// The colour of a cell that is not blank, whether it is disabled or not.
constexpr Color Color_of_cell(Shade_cell cell)
{
    return static_cast<Color>(cell);
}

void Delete_shade_cells(Shade_cells& cells, Selection doomed);

/// Inserts the colours in ascending order, as many as fit, and blanks the cells that held them before.
void Insert_shade_colors(Shade_cells& cells, Selection colors, int position);

/// Does nothing past the last cell.
void Insert_shade_blank(Shade_cells& cells, int position);

/// Moves as much of the block as fits at `target`, and tells where that lies now.
Selection Move_shade_block(Shade_cells& cells, Selection block, int target);

/// The stretches of enabled colours, in the order of the cells.
std::vector<std::span<const Shade_cell>> Shade_series(const Shade_cells& cells);
