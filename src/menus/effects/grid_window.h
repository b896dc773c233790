#pragma once

/// Sets the cell and the origin of the grid, and whether it snaps and shows.
void Open_grid_menu();
