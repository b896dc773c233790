/*
 * Lays out the palette cells in the tool bar, draws and scrolls them, and converts between colours
 * and cell positions. The layout step sets the column count, row count and cell width, and has to
 * run before the rest, because drawing, scrolling and hit testing all calculate with them.
 * `First_color_in_palette` selects the page, and scrolling redraws the strip when that value
 * really changes. A new fore or back colour is stored first and shown afterwards, since the
 * markers are drawn from the stored colours.
 */
#include "screen/menu/palette_strip.h"

#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"

#include <algorithm>
#include <utility>

int Menu_cells_X = 1, Menu_cells_Y = 1;
int Menu_palette_cell_width = 1;
Color First_color_in_palette = 0;

namespace {

constexpr Menu_bar_id Tool_bar = Menu_bar_id::Tools;

// In menu units. A black column and a black row lie before the first cell.
constexpr Point First_cell{255, 1};
constexpr int Narrowest_cell = 3;
constexpr Rect Back_color_indicator{237, 1, 16, 7};
constexpr Rect Fore_color_indicator{241, 2, 8, 5};

int Cell_height()
{
    return Menu_bars[Tool_bar].height / Menu_cells_Y;
}

int Page_length()
{
    return Menu_cells_X * Menu_cells_Y;
}

int Scroll_step()
{
    return Config.Palette_vertical ? Menu_cells_X : Menu_cells_Y;
}

int Last_page_start()
{
    // With the colours running down the columns, this is the page whose last column holds the last
    // colour. For 256 colours in 20 columns of 10 rows it is 10 * (25 - 20 + 1) = 60. The result
    // is 0 when all colours fit on one page.
    return std::max(0, Menu_cells_Y * ((Color_count - 1) / Menu_cells_Y - Menu_cells_X + 1));
}

void Show_page_from(int first)
{
    // Stepping back near the first colour gives a negative start, which is raised to 0 here, so
    // callers need no check of their own.
    const auto color = static_cast<Color>(std::max(0, first));
    if (std::exchange(First_color_in_palette, color) != color) Draw_menu_palette();
}

/// Rows that divide the bar's height evenly reach one unit below it, where another bar is.
Rect Inside_tool_bar(Rect units)
{
    units.height = std::min(units.height, Menu_bars[Tool_bar].height - units.y);
    return units;
}

void Fill_units(Rect units, Color color)
{
    Block(Bar_area_on_screen(Tool_bar, Inside_tool_bar(units)), color);
}

void Mark_units(Rect units)
{
    Add_dirty_rectangle(Bar_area_on_screen(Tool_bar, units));
}

/// Fills the outermost units of the area with `color_at(x, y)`, both counted from its corner, and marks it.
void Draw_border(Rect area, auto&& color_at)
{
    for (int y = 0; y < area.height; ++y) {
        const bool whole_row = y == 0 || y == area.height - 1;
        // Inner rows need just their two ends, so x jumps by the width less one. The area must be
        // at least two units wide, or that step would be 0 and the loop would not end.
        for (int x = 0; x < area.width; x += whole_row ? 1 : area.width - 1) {
            Fill_units({area.x + x, area.y + y, 1, 1}, color_at(x, y));
        }
    }
    Mark_units(area);
}

/// Draws the marker of the fore or the back colour on that colour's cell, or takes an old marker off.
void Frame_palette_cell(Color color)
{
    const std::optional<Rect> cell = Palette_cell(color);
    if (!cell || !Bar_is_in_play(Tool_bar)) return;

    const bool marked = color == Fore_color || color == Back_color;
    // When one colour is both fore and back, the fore marker wins.
    const Color marker = !marked ? MC_Black : color == Fore_color ? MC_White : MC_Dark;
    if (Config.Separate_colors) {
        // The frame lies in the black gaps around the fill, so black takes it off again. A cell at
        // x = 255 with a width of 5 is filled from 255 to 258, and its frame runs from 254 to 259.
        Draw_border({cell->x - 1, cell->y - 1, cell->width + 1, cell->height + 1}, [&](int, int) { return marker; });
    } else {
        // Without gaps the frame has to cover the cell's own edge, alternating with black to stay
        // visible. Taking it off repaints that edge in the cell's colour.
        Draw_border(*cell, [&](int x, int y) { return !marked ? color : (x + y) % 2 != 0 ? marker : MC_Black; });
    }
}

void Draw_markers()
{
    // The fore marker comes last, so it stays whole where the two frames share a side.
    Frame_palette_cell(Back_color);
    Frame_palette_cell(Fore_color);
}

void Show_color_change(Color previous)
{
    Draw_color_indicator();
    // The new colour must already be stored: this cell loses its marker only if it is now neither
    // the fore nor the back colour.
    Frame_palette_cell(previous);
    Draw_markers();  // Both, because the frames of neighbouring cells share a side.
}

}  // namespace

void Compute_palette_cell_layout()
{
    const int room = Screen_width / Menu_factor_X - First_cell.x - 1;
    // At least one column is kept, as the width below is divided by this count. A screen 320 units
    // wide leaves 320 - 255 - 1 = 64 units, so at most 64 / 3 = 21 columns; 16 columns would be 4
    // units wide each.
    Menu_cells_X = std::max(1, std::min(Config.Palette_cells_X, room / Narrowest_cell));
    Menu_cells_Y = std::clamp(Config.Palette_cells_Y, 1, Menu_bars[Tool_bar].height);
    Menu_palette_cell_width = room / Menu_cells_X;

    // The step and the page length depend on the new cell counts, so this has to follow them. The
    // start is rounded down to a whole step, for example from 37 to 32 with a step of 8.
    const int first = First_color_in_palette / Scroll_step() * Scroll_step();
    First_color_in_palette = static_cast<Color>(first + Page_length() > Color_count ? Last_page_start() : first);

    Rect& box = Buttons_Pool[Menu_button_id::Choose_color].box;
    box.width = Menu_cells_X * Menu_palette_cell_width;
    box.height = Menu_cells_Y * Cell_height();
}

void Apply_palette_layout()
{
    Compute_palette_cell_layout();
    Set_button_icon(Menu_button_id::Palette_back,
                    Config.Palette_vertical ? Menu_icon::Vertical_palette_scroll : Menu_icon::None);
    Draw_menu_button_state(Menu_button_id::Palette_back, false);
    Draw_menu_button_state(Menu_button_id::Palette_forward, false);
}

std::optional<Rect> Palette_cell(Color color)
{
    const int index = color - First_color_in_palette;
    if (index < 0 || index >= Page_length()) return std::nullopt;

    // With 8 rows and the colours running down the columns, index 10 lies in column 1, row 2.
    const int column = Config.Palette_vertical ? index % Menu_cells_X : index / Menu_cells_Y;
    const int row = Config.Palette_vertical ? index / Menu_cells_X : index % Menu_cells_Y;
    return Rect_at(First_cell + Point{column * Menu_palette_cell_width, row * Cell_height()},
                   {Menu_palette_cell_width, Cell_height()});
}

std::optional<Rect> Palette_cell_fill(Color color)
{
    const std::optional<Rect> cell = Palette_cell(color);
    if (!cell) return std::nullopt;
    const int gap = Config.Separate_colors ? 1 : 0;
    return Inside_tool_bar({cell->x, cell->y, cell->width - gap, cell->height - gap});
}

std::optional<Color> Palette_color_under_mouse()
{
    // Reverses the arithmetic of `Palette_cell`. Column and row are not held to the page, so the
    // pointer has to be over the cells.
    const int column = (Mouse_X / Menu_factor_X - First_cell.x) / Menu_palette_cell_width;
    const int row = ((Mouse_Y - Menu_Y) / Menu_factor_Y - First_cell.y) / Cell_height();
    const int color =
        First_color_in_palette + (Config.Palette_vertical ? row * Menu_cells_X + column : column * Menu_cells_Y + row);
    if (color < 0 || color >= Color_count) return std::nullopt;
    return static_cast<Color>(color);
}

void Scroll_menu_palette(Palette_scroll scroll)
{
    const int first = First_color_in_palette;
    const int next_page = first + Page_length();
    switch (scroll) {
    case Palette_scroll::Back: Show_page_from(first - Scroll_step()); break;
    case Palette_scroll::Page_back: Show_page_from(first - Page_length()); break;
    case Palette_scroll::Forward:
        if (next_page < Color_count) Show_page_from(first + Scroll_step());
        break;
    case Palette_scroll::Page_forward:
        if (next_page >= Color_count) break;
        // Moves a full page only if colours remain beyond it. With 256 colours, 16 columns of 8
        // rows and a start of 64, the next page at 192 would run past the end, so the last page,
        // at 128, is shown instead.
        Show_page_from(next_page + Page_length() < Color_count ? next_page : Last_page_start());
        break;
    }
}

void Scroll_palette_to_fore_color()
{
    int first = First_color_in_palette;
    while (Fore_color < first) first -= Scroll_step();
    while (Fore_color >= first + Page_length()) first += Scroll_step();
    Show_page_from(first);
}

void Select_fore_color(Color color)
{
    const Color previous = std::exchange(Fore_color, color);
    // Scrolling compares the page with `Fore_color`, so the new value has to be in place by now.
    Scroll_palette_to_fore_color();
    Show_color_change(previous);
}

void Select_back_color(Color color)
{
    // The page does not scroll for a back colour. If its cell is off the page, just the indicator
    // changes.
    Show_color_change(std::exchange(Back_color, color));
}

void Draw_menu_palette()
{
    if (!Bar_is_in_play(Tool_bar)) return;

    // The empty width serves only to find the left edge on the screen; the area then reaches the
    // screen's right edge, past any units the cells leave over.
    Rect background = Bar_area_on_screen(Tool_bar, {First_cell.x - 1, 0, 0, Menu_bars[Tool_bar].height});
    background.width = Screen_width - background.x;
    Block(background, MC_Black);
    Add_dirty_rectangle(background);

    for (int number = First_color_in_palette; number < Color_count; ++number) {
        const auto color = static_cast<Color>(number);
        const std::optional<Rect> fill = Palette_cell_fill(color);
        // A page is one unbroken run of colours, so none after the first miss can be on it.
        if (!fill) break;
        Fill_units(*fill, color);
    }
    Draw_markers();
}

void Draw_color_indicator()
{
    if (!Bar_is_in_play(Tool_bar)) return;
    // The fore colour's box lies inside the back colour's, so it is drawn second, and marking the
    // outer box covers both.
    Fill_units(Back_color_indicator, Back_color);
    Fill_units(Fore_color_indicator, Fore_color);
    Mark_units(Back_color_indicator);
}
