/*
 * Edits the cell size, origin and two switches of the grid in local copies, which are written to
 * the settings together on confirmation. A change in any number field passes through one callback
 * that keeps the origin inside the cell.
 */
#include "menus/effects/grid_window.h"

#include "core/settings/effect_settings.h"
#include "menus/dialog.h"

#include <algorithm>

void Open_grid_menu()
{
    Size cell{Snap_width, Snap_height};
    Point origin{Snap_offset_X, Snap_offset_Y};
    bool snap = Snap_mode || !Show_grid;  // A grid that neither snaps nor shows would be of no use.
    bool show = Show_grid;

    Open_titled_window({133, 118}, "Grid");
    Add_cancel_button({12, 92, 51, 14});
    Add_ok_button({70, 92, 51, 14});

    // The callback is created before the fields it refreshes, so it reaches them through pointers
    // that are filled in before the dialog runs.
    const Window_hotspot* x_field = nullptr;
    const Window_hotspot* y_field = nullptr;
    const auto keep_origin_in_cell = [&] {
        // An origin of 10 in a cell 8 wide becomes 7. The cell is at least 1 wide, so the limit
        // does not drop below 0.
        origin = {std::min(origin.x, cell.width - 1), std::min(origin.y, cell.height - 1)};
        Show_number(*x_field, origin.x);
        Show_number(*y_field, origin.y);
    };
    Window_print_label({19, 26}, "X:");
    Add_number_field({37, 24}, 2, cell.width, 1, Max_snap_side, keep_origin_in_cell);
    Window_print_label({19, 47}, "Y:");
    Add_number_field({37, 45}, 2, cell.height, 1, Max_snap_side, keep_origin_in_cell);
    Window_print_label({69, 26}, "dX:");
    x_field = &Add_number_field({95, 24}, 2, origin.x, 0, Max_snap_side - 1, keep_origin_in_cell);
    Window_print_label({69, 47}, "dY:");
    y_field = &Add_number_field({95, 45}, 2, origin.y, 0, Max_snap_side - 1, keep_origin_in_cell);

    Add_check_box({12, 62, 14, 14}, snap);
    Window_print_label({32, 65}, "Snap");
    // Snap and Show are independent here; both may be cleared.
    Add_check_box({70, 62, 14, 14}, show);
    Window_print_label({90, 65}, "Show");

    const auto apply = [&] {
        // Cell and origin are stored as a pair, after the callback has made them agree.
        Snap_width = cell.width;
        Snap_height = cell.height;
        Snap_offset_X = origin.x;
        Snap_offset_Y = origin.y;
        Snap_mode = snap;
        Show_grid = show;
    };
    Run_dialog({.help = {Menu_button_id::Effects, "GRID"}, .on_confirm = apply});
}
