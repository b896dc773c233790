/*
 * Runs the window in which the sieve pattern is edited. The buttons and the editor work directly
 * on the global pattern, so `Open_sieve_menu` copies it first and puts the copy back on Cancel.
 * Most buttons wrap a function of the pattern in `Changing_pattern`, which redraws the size, the
 * editor and the preview afterwards. Painting a single cell redraws just that cell and the
 * preview.
 */
#include "menus/effects/sieve_window.h"

#include "core/text.h"
#include "draw/effects.h"
#include "menus/dialog.h"
#include "menus/effects/sieve_pattern.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int Cell_side = 5;
// The editor has room for the largest pattern. Cells beyond the current size are left blank.
constexpr Rect Editor{143, 69, Cell_side* Max_sieve_side, Cell_side* Max_sieve_side};
constexpr Rect Preview{230, 78, 51, 71};

// The middle buttons of the two crosses of arrows.
constexpr Point Size_pad{109, 126};
constexpr Point Scroll_pad{109, 81};

/// What Clear and the new rows and columns are filled with. Cancel does not take it back.
bool Fill_value = false;

struct Arrow {
    Point direction;
    char glyph;
    Key_code key;

    // Arrows lie 12 pixels from the middle button and are 11 wide, which leaves a gap of one
    // pixel. Around `Size_pad` at (109, 126), the up arrow comes to (109, 114).
    Rect area(Point pad) const { return {pad.x + 12 * direction.x, pad.y + 12 * direction.y, 11, 11}; }
    // The view points at the arrow's own `glyph`, so it is valid as long as the arrow is. Those in
    // `Arrows` last for the whole program.
    std::string_view label() const { return {&glyph, 1}; }
};

constexpr Arrow Arrows[]{
    {{0, -1}, Up_arrow_glyph, SDLK_UP},
    {{0, 1}, Down_arrow_glyph, SDLK_DOWN},
    {{-1, 0}, Left_arrow_glyph, SDLK_LEFT},
    {{1, 0}, Right_arrow_glyph, SDLK_RIGHT},
};

Color Color_of(bool cell)
{
    return cell ? MC_White : MC_Black;
}

/// Covers a part of the window with a pattern, each cell of it a square of `scale` screen pixels.
void Draw_tiled(Rect area, const Sieve_cells& cells, Size size, int scale)
{
    Sprite<Max_sieve_side, Max_sieve_side> sprite;
    // The tile holds one pixel per cell and just the part in use; the enlargement happens when it
    // is displayed.
    const Block_view tile = sprite.view().part(Rect_at({}, size));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) tile.at(x, y) = Color_of(cells[x][y]);
    }

    const Rect clip = Window_to_screen(area);
    // The steps are in screen pixels: a pattern 5 cells wide at scale 2 repeats after 10. Both
    // sides of `size` must be at least 1, or the loops would not advance; `Rebuild_sieve` keeps to
    // that.
    for (int y = clip.y; y <= clip.bottom(); y += size.height * scale) {
        for (int x = clip.x; x <= clip.right(); x += size.width * scale) {
            // The last copies may reach past the area, so they are cut off at its edge and at that
            // of the screen.
            Display_bitmap(tile, {x, y}, {scale, scale}, Intersection(clip, Screen_bounds()), {});
        }
    }
    Update_window_area(area);
}

void Draw_editor_cell(int column, int row)
{
    const Point at = Editor.origin() + Point{column * Cell_side, row * Cell_side};
    // The dark square shows through as a line on the right and at the bottom, since the cell's
    // colour covers 4 by 4 of its 5 by 5 pixels. Cell (2, 3) starts 10 pixels right of and 15
    // below the editor's corner.
    Window_fill_rectangle(Rect_at(at, {Cell_side, Cell_side}), MC_Dark);
    Window_fill_rectangle(Rect_at(at, {Cell_side - 1, Cell_side - 1}), Color_of(Sieve[column][row]));
}

void Draw_preview()
{
    Draw_tiled(Preview, Sieve, Sieve_size(), 1);
}

void Show_pattern()
{
    Window_print({71, 120}, Format("%2d", Sieve_width));
    Window_print({71, 136}, Format("%2d", Sieve_height));
    // Wipes the cells that a smaller size has put out of use, because the loops below draw over
    // the current size alone.
    Window_fill_rectangle(Editor, MC_Light);
    for (int column = 0; column < Sieve_width; ++column) {
        for (int row = 0; row < Sieve_height; ++row) Draw_editor_cell(column, row);
    }
    Draw_preview();
}

void Show_fill_value()
{
    Window_fill_rectangle(Rect_at(Size_pad + Point{2, 2}, {7, 7}), Color_of(Fill_value));
}

void Paint_cell_under_mouse()
{
    // Relies on being the action of the hotspot over `Editor`, so that the offset is not negative.
    // An offset of 12 gives column 2.
    const Point offset = Mouse_in_window() - Editor.origin();
    const int column = offset.x / Cell_side;
    const int row = offset.y / Cell_side;
    // The left button sets a cell and another button clears it.
    const bool value = Mouse_K == Left_button;
    // Cells outside the current size cannot be painted, and one that has the value already needs
    // no redraw.
    if (column >= Sieve_width || row >= Sieve_height || Sieve[column][row] == value) return;

    Sieve[column][row] = value;
    Draw_editor_cell(column, row);
    Draw_preview();
}

/// The action of a button that changes the pattern.
auto Changing_pattern(auto change)
{
    // `change` is copied into the action, which runs long after this call has returned.
    return [change] {
        change();
        Show_pattern();
    };
}

void Draw_groups()
{
    Window_draw_double_frame({7, 65, 130, 43});
    Window_print_label({27, 83}, "Scroll");
    Window_draw_double_frame({7, 110, 130, 43});
    Window_print_label({23, 120}, "Width:");
    Window_print_label({15, 136}, "Height:");
    Window_draw_sunken_frame({142, 68, 82, 82});
    Window_print_label({228, 68}, "Preview");
    Window_draw_sunken_frame({229, 77, 53, 73});
}

void Add_arrow_pads()
{
    for (const Arrow& arrow : Arrows) {
        const auto resize = [step = arrow.direction] {
            // `Fill_value` is read at the time of the click, so the middle button affects the next
            // enlargement. At the limits `Resize_sieve` clamps: the up arrow leaves a height of 1
            // at 1.
            Resize_sieve({Sieve_width + step.x, Sieve_height + step.y}, Fill_value);
        };
        // Shift tells these keys from the plain arrow keys, which scroll.
        Window_add_button(arrow.area(Size_pad), arrow.label(), 0, Shift_modifier | arrow.key).action =
            Changing_pattern(resize);
    }
    Window_add_button(Rect_at(Size_pad, {11, 11}), "", 0, SDLK_INSERT).action = [] {
        Fill_value = !Fill_value;
        Show_fill_value();
    };
    for (const Arrow& arrow : Arrows) {
        Window_add_repeat_button(arrow.area(Scroll_pad), arrow.label(), 0, arrow.key).action =
            Changing_pattern([shift = arrow.direction] { Scroll_sieve(shift); });
    }
}

void Add_preset_buttons()
{
    for (int preset = 0; preset < Sieve_pattern_count; ++preset) {
        const int x = 8 + 23 * preset;
        Window_add_button({x, 20, 20, 20}, "", 0, SDLK_F1 + preset).action =
            Changing_pattern([preset] { Load_sieve_preset(preset); });
        // The smaller factor keeps the cells square: with factors 4 and 2, the scale is 2 both
        // ways, and repetition fills the wider side.
        Draw_tiled({x + 2, 22, 16, 16}, Sieve_preset(preset), {Max_sieve_side, Max_sieve_side},
                   std::min(Menu_factor_X, Menu_factor_Y));
    }
}

void Build_window()
{
    Open_titled_window({290, 179}, "Sieve");
    Draw_groups();
    Window_add_hotspot(Editor).action = Paint_cell_under_mouse;
    Add_cancel_button({175, 157, 51, 14});
    Add_ok_button({230, 157, 51, 14});
    Window_add_button({8, 157, 51, 14}, "Clear", 1, 'c').action = Changing_pattern([] {
        // Fills all the columns in full, also beyond the part in use, and leaves the size alone.
        for (auto& column : Sieve) column.fill(Fill_value);
    });
    Window_add_button({63, 157, 51, 14}, "Invert", 1, 'i').action = Changing_pattern(Invert_sieve_pattern);
    Window_add_button({8, 46, 131, 14}, "Get from brush", 1, 'g').action = Changing_pattern(Take_sieve_from_brush);
    // Needs no `Changing_pattern`, as the pattern itself stays the same.
    Window_add_button({142, 46, 139, 14}, "Transfer to brush", 1, 't').action = Transfer_sieve_to_brush;
    Add_arrow_pads();
    Add_preset_buttons();
    Show_fill_value();
    Show_pattern();
}

}  // namespace

void Open_sieve_menu()
{
    // Cells and size must be saved and restored together, since each button may change both.
    const std::tuple before{Sieve, Sieve_width, Sieve_height};
    Build_window();
    if (!Run_dialog({.help = {Menu_button_id::Effects, "SIEVE"}})) {
        std::tie(Sieve, Sieve_width, Sieve_height) = before;
    } else if (!Sieve_mode) {
        Toggle_sieve_mode();
    }
}
