/*
 * Runs the window in which shades are built as rows of colour cells. `Shade_window` works on
 * copies of all shades: `build` lays out the controls and their actions, `answer` handles the
 * palette grid and the keys, and `apply` writes the copies back when the dialog is confirmed. Two
 * selections drive the editing, `colors_` in the palette and `selection_` among the cells. Edits
 * of cells first save the row for Undo, then change it and redraw cells and preview.
 */
#include "menus/effects/shade_window.h"

#include "core/arithmetic.h"
#include "core/picture/pictures.h"
#include "core/text.h"
#include "draw/effects.h"
#include "menus/dialog.h"
#include "menus/effects/shade_cells.h"
#include "menus/effects/shade_overflow.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/window/color_pick.h"

#include <algorithm>
#include <utility>

namespace {

// 64 cells of 4 pixels make the width of 256. Eight rows at a pitch of 7, the last ending with its
// cells, make 7 * 7 + 4 = 53.
constexpr Rect Cells_area{8, 127, 256, 53};
constexpr Rect Preview_area{224, 35, 64, 48};
constexpr Point Swatch_origin{172, 27};
constexpr int Cells_per_row = 64;
constexpr int Cell_side = 4;
constexpr int Row_pitch = 7;  ///< A cell, its marker and a gap.

std::optional<int> Cell_under_mouse()
{
    const Point offset = Mouse_in_window() - Cells_area.origin();
    // The strip of markers and gap under each row belongs to no cell.
    if (!Window_mouse_in_rect(Cells_area) || offset.y % Row_pitch >= Cell_side) return std::nullopt;
    // An offset of 9, 15 is column 2 of row 2, hence cell 2 * 64 + 2 = 130.
    return offset.y / Row_pitch * Cells_per_row + offset.x / Cell_side;
}

/// Waits for a left click on a cell; nothing after a right click or the cancel key.
std::optional<int> Pick_shade_cell()
{
    std::optional<int> cell;
    Window_wait_for_pick([&] {
        cell = Cell_under_mouse();
        return cell.has_value();
    });
    // Otherwise the button that is still held could start a selection in the cells area.
    Ignore_rest_of_press();
    return cell;
}

void Draw_cell(int index, Shade_cell cell, bool selected)
{
    const Point at =
        Cells_area.origin() + Point{Cell_side * (index % Cells_per_row), Row_pitch * (index / Cells_per_row)};
    const Rect square = Rect_at(at, {Cell_side, Cell_side});
    Window_fill_rectangle(square, Is_blank_cell(cell) ? MC_Light : Color_of_cell(cell));
    if (Is_blank_cell(cell)) Window_draw_raised_frame(square);

    const bool disabled = (cell & Disabled_shade_cell) != 0;
    // Two lines under the cell mark its state. A selected cell has both black, a disabled one both
    // white, and one that is both has white above black.
    const Color lower = selected ? MC_Black : disabled ? MC_White : MC_Light;
    Window_fill_rectangle({at.x, at.y + Cell_side, Cell_side, 1}, disabled ? MC_White : lower);
    Window_fill_rectangle({at.x, at.y + Cell_side + 1, Cell_side, 1}, lower);
}

/// A band for each series, as fine as the screen allows.
void Draw_preview(const Shade_cells& cells)
{
    const auto series = Shade_series(cells);
    if (series.empty()) {
        Window_fill_rectangle(Preview_area, MC_Light);
        Window_draw_raised_frame(Preview_area);
        return;
    }

    const Rect area = Window_to_screen(Preview_area);
    // With more series than screen lines, the ones past the last line are left out, which keeps
    // every band at least one line high.
    const int bands = std::min(static_cast<int>(series.size()), area.height);
    for (int y = 0; y < area.height; ++y) {
        const std::span<const Shade_cell> band = series[y * bands / area.height];
        for (int x = 0; x < area.width; ++x) {
            Pixel(area.x + x, area.y + y, Color_of_cell(band[x * band.size() / area.width]));
        }
    }
    // The pixels were written straight to the screen, so the area has to be reported as changed.
    Add_dirty_rectangle(area);
}

void Print_color_number(Point at, bool shown, int color)
{
    // The three blanks wipe out a number printed earlier.
    Window_print(at, shown ? Format("%3d", color) : "   ");
}

/// Edits a copy of the shades, so that Cancel has nothing to undo.
class Shade_window {
public:
    bool run()
    {
        // The controls must exist before the dialog runs, as the handler reads `grid_`.
        build();
        return Run_dialog({.help = {Menu_button_id::Effects, "SHADE"},
                           .own_shortcut = Shortcut_id::Shade_menu,
                           .handler = [this](int control) { answer(control); },
                           .on_confirm = [this] { apply(); }});
    }

private:
    Shade_ramp& shade() { return shades_[current_]; }
    Shade_cells& cells() { return shade().cells; }
    // A view into the edited row, so writing through it changes the current shade.
    std::span<Shade_cell> selected_cells() { return Selected(cells(), selection_); }

    void build();
    void add_edit_button(Rect area, std::string_view label, int underlined, Key_code key, std::function<void()> edit);
    void show_colors() const;
    void show_cell(int index);
    void show_cell_number();
    void show_cells();
    void show_shade();

    void answer(int control);
    void answer_key();
    void select_cells(Selection selection);
    void insert_colors();
    void blank_cells();
    void swap_cells();
    void edit_step();
    void choose_fore_color();
    void apply();

    // `shades_` and `current_` must stay declared before the two copies below, whose initialisers
    // call `cells()` and so read both.
    std::array<Shade_ramp, Shade_count> shades_ = Shade_list;
    int current_ = Shade_current;
    Shade_cells clipboard_ = cells();
    // Holds one earlier state of the row; the step and the mode are not part of it.
    Shade_cells undo_copy_ = cells();
    Selection colors_{Fore_color};
    Selection selection_;

    const Window_palette_grid* grid_ = nullptr;
    Window_hotspot* step_field_ = nullptr;
};

void Shade_window::build()
{
    Open_titled_window({310, 190}, "Shade");
    grid_ = &Window_add_palette_grid({5, 16});
    Window_add_vertical_scroller({192, 17}, 84, Shade_count, 1, current_).action = [this] {
        current_ = Top_window().result_value;
        // Undo must not bring the cells of one shade into another. The clipboard is kept, so a row
        // can be pasted from shade to shade.
        undo_copy_ = cells();
        show_shade();
    };
    Window_add_hotspot(Cells_area).action = [this] {
        const std::optional<int> cell = Cell_under_mouse();
        // Without a pointer change there is nothing to select afresh while the button is held.
        if (!cell || !Top_window().pointer_changed) return;
        // A drag keeps the anchor and moves the other end; a fresh press starts a selection of one
        // cell.
        select_cells({Top_window().dragging ? selection_.anchor : *cell, *cell});
    };
    Add_cancel_button({207, 17, 51, 14});
    // The fore colour is chosen by this button's action. The shortcut that confirms the dialog
    // bypasses it and leads to `apply` alone.
    Add_ok_button({261, 17, 43, 14}).action = [this] {
        choose_fore_color();
        End_dialog(Dialog_answer::Confirmed);
    };
    Window_add_button({206, 87, 27, 14}, "Cpy", 1, 'c').action = [this] { clipboard_ = cells(); };
    add_edit_button({234, 87, 43, 14}, "Paste", 1, 'p', [this] { cells() = clipboard_; });
    add_edit_button({6, 107, 27, 14}, "Ins", 0, SDLK_INSERT, [this] { insert_colors(); });
    add_edit_button({38, 107, 27, 14}, "Del", 0, SDLK_DELETE, [this] {
        Delete_shade_cells(cells(), selection_);
        // The deleted cells are gone, so the selection shrinks to the place where they began.
        selection_ = {selection_.first()};
    });
    add_edit_button({66, 107, 43, 14}, "Blank", 1, 'b', [this] { blank_cells(); });
    add_edit_button({110, 107, 27, 14}, "Inv", 1, 'i', [this] { std::ranges::reverse(selected_cells()); });
    Window_add_button({138, 107, 27, 14}, "Swp", 1, 's').action = [this] { swap_cells(); };
    add_edit_button({274, 133, 27, 14}, "Set", 0, SDLK_F1, [this] {
        for (Shade_cell& cell : selected_cells()) cell |= Disabled_shade_cell;
    });
    add_edit_button({274, 148, 27, 14}, "Clr", 0, SDLK_F2, [this] {
        for (Shade_cell& cell : selected_cells()) cell &= static_cast<Shade_cell>(~Disabled_shade_cell);
    });
    step_field_ = &Window_add_input_field({274, 174}, 3);
    step_field_->action = [this] { edit_step(); };
    Window_add_button({170, 107, 35, 14}, "Undo", 1, 'u').action = [this] {
        // Swapping rather than copying lets a second Undo bring the edit back.
        cells().swap(undo_copy_);
        show_cells();
    };
    add_edit_button({278, 87, 27, 14}, "Clr", 0, SDLK_BACKSPACE, [this] { cells().fill(Blank_shade_cell); });
    Window_add_button({244, 107, 60, 14}, "", 0, SDLK_TAB).action = [this] {
        shade().mode = Next_shade_mode(shade().mode);
        show_shade();
    };

    Window_draw_sunken_frame({171, 26, 18, 66});
    Window_draw_sunken_frame({223, 34, 66, 50});
    Window_draw_double_frame({5, 124, 262, 61});
    Window_print_label({268, 123}, "Disbl");
    Window_print_label({272, 165}, "Step");
    show_colors();
    Window_fill_rectangle(Rect_at(Swatch_origin, {16, 64}), MC_Black);  // Until the user chooses colours.
    show_shade();
}

/// A button that changes the cells in a way that Undo takes back.
void Shade_window::add_edit_button(Rect area, std::string_view label, int underlined, Key_code key,
                                   std::function<void()> edit)
{
    // The row is saved before the change and shown after it, so `edit` needs to do neither. It may
    // also move the selection, which the redraw picks up.
    Window_add_button(area, label, underlined, key).action = [this, change = std::move(edit)] {
        undo_copy_ = cells();
        change();
        show_cells();
    };
}

void Shade_window::show_colors() const
{
    const auto first = static_cast<Color>(colors_.first());
    const auto last = static_cast<Color>(colors_.last());
    Window_mark_palette_range(first, last);
    Window_draw_vertical_gradient(Swatch_origin, first, last);
    // A range has no single number, so the field is cleared for it.
    Print_color_number({213, 106}, colors_.is_single(), first);
}

void Shade_window::show_cell(int index)
{
    Draw_cell(index, cells()[index], selection_.contains(index));
}

void Shade_window::show_cell_number()
{
    const Shade_cell cell = cells()[selection_.anchor];
    // The number appears for one selected cell that holds a colour; disabled cells count too,
    // since the mark is not part of the colour.
    Print_color_number({213, 115}, selection_.is_single() && !Is_blank_cell(cell), Color_of_cell(cell));
}

void Shade_window::show_cells()
{
    for (int index = 0; index < Shade_cell_count; ++index) show_cell(index);
    show_cell_number();
    Draw_preview(cells());
}

void Shade_window::show_shade()
{
    Window_print({210, 55}, std::to_string(current_ + 1));
    // Step and mode belong to the shade, so they are printed again along with its cells whenever
    // the shade changes.
    Show_number(*step_field_, shade().step);
    Window_print({250, 110}, Shade_mode_name(shade().mode));
    show_cells();
}

void Shade_window::answer(int control)
{
    if (const std::optional<Picked_color> picked = Color_pointed_out(control, *grid_)) {
        // As with the cells, dragging extends from the anchor and a new press starts over.
        colors_ = {Top_window().dragging ? colors_.anchor : picked->color, picked->color};
        show_colors();
    } else if (Mouse_K == No_button) {
        answer_key();
    }
}

void Shade_window::answer_key()
{
    const auto step_color = [this](int step) {
        if (!colors_.is_single()) return;
        // Wraps round the palette: one step down from colour 0 gives the last colour. A range of
        // colours is left alone.
        colors_ = {Modulo(colors_.anchor + step, Color_count)};
        show_colors();
    };
    const auto step_cell = [this](int step) {
        // Stops at the ends instead of wrapping: up from cell 5 would give 5 - 64 = -59, which
        // becomes 0.
        if (selection_.is_single()) select_cells({std::clamp(selection_.anchor + step, 0, Last_shade_cell)});
    };
    switch (Key) {
    case SDLK_LEFTBRACKET: step_color(-1); break;
    case SDLK_RIGHTBRACKET: step_color(1); break;
    case SDLK_UP: step_cell(-Cells_per_row); break;
    case SDLK_DOWN: step_cell(Cells_per_row); break;
    case SDLK_LEFT: step_cell(-1); break;
    case SDLK_RIGHT: step_cell(1); break;
    // Leaves `Key` as it is, so that the shared keys of the dialog still get it.
    default: return;
    }
    // A key used here is cleared, which keeps it from the rest of the dialog.
    Key = No_key;
}

void Shade_window::select_cells(Selection selection)
{
    // Comparing the old selection with the new one limits the redraw to cells whose marker
    // changes, as a drag calls this again and again.
    const Selection before = std::exchange(selection_, selection);
    for (int index = 0; index < Shade_cell_count; ++index) {
        if (before.contains(index) != selection.contains(index)) show_cell(index);
    }
    show_cell_number();
}

void Shade_window::insert_colors()
{
    // Taken before anything is deleted, and stays the place of insertion in all three cases.
    const int position = selection_.first();
    // A selected range is replaced by the colours. With a single cell, the right button first
    // deletes as many cells as will come in, which amounts to overwriting, while other input
    // pushes the cells along.
    if (!selection_.is_single()) {
        Delete_shade_cells(cells(), selection_);
    } else if (Top_window().clicked_button == Right_button) {
        Delete_shade_cells(cells(), colors_.moved_to(position, Shade_cell_count));
    }
    Insert_shade_colors(cells(), colors_, position);
    // Moves on to the cell behind the new colours, so that repeated inserts follow one another: 4
    // colours at cell 10 leave cell 14 selected.
    selection_ = {std::min(position + colors_.size(), Last_shade_cell)};
}

void Shade_window::blank_cells()
{
    if (Top_window().clicked_button != Right_button) {
        std::ranges::fill(selected_cells(), Blank_shade_cell);
        return;
    }
    // The right button sets blanks around the block instead of wiping it. For cells 5 to 8, the
    // blank at 5 moves the block to 6 to 9, so the one behind it goes to 10, which is 8 + 2.
    Insert_shade_blank(cells(), selection_.first());
    if (!selection_.is_single()) Insert_shade_blank(cells(), selection_.last() + 2);
    // Follows the block, which has moved by one, and stops at the last cell.
    selection_ = {std::min(selection_.anchor + 1, Last_shade_cell), std::min(selection_.end + 1, Last_shade_cell)};
}

void Shade_window::swap_cells()
{
    const std::optional<int> target = Pick_shade_cell();
    if (!target) return;
    // Saved only once a target is known, so a cancelled pick leaves the earlier Undo state alone.
    // That is why the button is not made by `add_edit_button`.
    undo_copy_ = cells();
    // The block may be cut at the end of the row, so the selection is taken from the result.
    selection_ = Move_shade_block(cells(), selection_, *target);
    show_cells();
}

void Shade_window::edit_step()
{
    int step = shade().step;
    Edit_number(*step_field_, step, 1, Max_shade_step);
    // The limits of 1 and `Max_shade_step` make sure that the number fits in a byte.
    shade().step = static_cast<std::uint8_t>(step);
}

void Shade_window::choose_fore_color()
{
    const Shade_cell cell = cells()[selection_.anchor];
    if (selection_.is_single() && cell != 0) {
        Select_fore_color(Color_of_cell(cell));
    } else if (colors_.is_single()) {
        Select_fore_color(static_cast<Color>(colors_.anchor));
    }
}

void Shade_window::apply()
{
    Shade_list = shades_;
    Shade_current = current_;
    // Built from the current shade, which is the one made current just above.
    Build_shade_lookup_tables(shade());
}

}  // namespace

bool Run_shade_window()
{
    // The actions of the controls hold `this`, and the temporary lives until `run` has returned.
    return Shade_window().run();
}

void Open_shade_menu()
{
    // Cancelling leaves the mode alone, and a mode that is already on must not be toggled off.
    if (Run_shade_window() && !Shade_mode) Toggle_shade_mode();
}
