/*
 * Lays out the menu's bars and draws them in menu units, scaled to pixels at the last step.
 * Positions come first: stacking the visible bars sets each bar's top, and every later conversion
 * to screen coordinates relies on it. Each bar has a working image that carries the current state
 * of its buttons, and a normal one that supplies the pattern for widening. A full redraw copies
 * the working images, extends them to the screen's edge and marks the menu dirty, while a single
 * button is refreshed by showing just its rectangle. The layer bar is the exception, as its
 * buttons are sized afresh at each drawing.
 */
#include "screen/menu/bars.h"

#include "core/arithmetic.h"
#include "core/picture/pictures.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/status_bar.h"
#include "screen/menu_colors.h"
#include "screen/picture_area.h"
#include "screen/skin.h"
#include "screen/view.h"
#include "screen/window/window.h"

#include <algorithm>
#include <array>

// These tops hold when all three bars are visible: 35 units of tools, then 10 of layers, which
// puts the status bar at 45.
Enum_array<Menu_bar_id, Menu_bar, Menu_bar_count> Menu_bars{{{
    {.height = 9, .top = 45, .last_button = Menu_button_id::Hide},
    {.height = 10, .top = 35, .last_button = Menu_button_id::Layer_select},
    {.height = 35, .top = 0, .last_button = Menu_button_id::Choose_color},
}}};
int Menu_height = 0;
bool Menu_is_visible = true;
bool Cursor_in_menu = false;
int Layer_button_width = 1;

namespace {

constexpr std::array Bars_from_the_top{Menu_bar_id::Tools, Menu_bar_id::Layers, Menu_bar_id::Status};

constexpr int Layer_sprite_width = 14;
// Caps a button at 14 + 2 * 19 = 52 units, however much room there is.
constexpr int Longest_layer_stretch = 20;

/// The columns of a layer's sprite that are repeated to widen its button, one on each side of the number.
constexpr std::array Stretched_layer_columns{1, 11};

/// The rows of layer sprites in the skin.
enum Layer_state { Shown_layer, Active_layer, Hidden_layer };

void Display_in_bar(Menu_bar_id bar, Point at, Const_block_view bitmap)
{
    Display_block(bitmap, Bar_area_on_screen(bar, Rect_at(at, bitmap.size())).origin(), Menu_cell());
}

void Display_column_in_bar(Menu_bar_id bar, int x, Const_block_view bitmap, int column)
{
    Display_in_bar(bar, {x, 0}, bitmap.part({column, 0, 1, bitmap.height}));
}

/// Goes on to the edge of the screen with the last two columns of the bar's image.
void Menu_bar_fill_to_right(Menu_bar_id bar, int first_column)
{
    // Rounding up covers a last, partial unit: 1000 pixels at a factor of 3 need 334 columns, not
    // 333.
    const Image_buffer& image = Images_of_bar(bar).normal;
    const int end = Divide_rounding_up(Screen_width, Menu_factor_X);
    // The parity of `x` itself picks the column, the last but one for even and the last for odd,
    // so the two keep alternating wherever the filling starts.
    for (int x = first_column; x < end; ++x) Display_column_in_bar(bar, x, image.view(), image.width - 2 + x % 2);
}

Layer_state State_of_layer(int layer)
{
    // Tested before visibility, so the current layer looks active even when it is hidden.
    if (layer == Main_current_layer) return Active_layer;
    return (Main_layers_visible & Layer_bit(layer)) != 0 ? Shown_layer : Hidden_layer;
}

void Draw_layer_button(int layer, int x, int stretch)
{
    const Const_block_view sprite = Gfx->Layer_sprite[State_of_layer(layer)][layer].view();
    for (int column = 0; column < sprite.width; ++column) {
        // Both stretched columns are drawn `stretch` times, so a 14-column sprite with a stretch
        // of 3 takes 18 units.
        const int times = std::ranges::count(Stretched_layer_columns, column) != 0 ? stretch : 1;
        for (int time = 0; time < times; ++time) Display_column_in_bar(Menu_bar_id::Layers, x++, sprite, column);
    }
}

}  // namespace

bool Mouse_is_in_menu()
{
    return Mouse_Y >= Menu_Y || Is_over_separator(Mouse_X);
}

void Compute_menu_bar_positions()
{
    Menu_height = 0;
    for (const Menu_bar_id bar : Bars_from_the_top) {
        Menu_bars[bar].top = Menu_height;
        // A hidden bar still gets a top but takes no height. Without the layer bar, the status
        // bar's top is 35 as well and the total is 44, so code that looks up a bar by position
        // must also test its visibility.
        if (Menu_bar_visible[bar]) Menu_height += Menu_bars[bar].height;
    }
    Compute_menu_position();
}

Rect Bar_area_on_screen(Menu_bar_id bar, Rect units)
{
    return {units.x * Menu_factor_X, Menu_Y + (Menu_bars[bar].top + units.y) * Menu_factor_Y,
            units.width * Menu_factor_X, units.height * Menu_factor_Y};
}

bool Bar_is_in_play(Menu_bar_id bar)
{
    return Menu_is_visible && Menu_bar_visible[bar];
}

Bar_images& Images_of_bar(Menu_bar_id bar)
{
    if (bar == Menu_bar_id::Status) return Gfx->Statusbar_block;
    return bar == Menu_bar_id::Layers ? Gfx->Layerbar_block : Gfx->Menu_block;
}

void Show_bar_area(Menu_bar_id bar, Rect units)
{
    // Nothing is lost by returning here: the working image keeps the change, and `Draw_menu` shows
    // it once the bar is back.
    if (!Bar_is_in_play(bar)) return;
    Display_in_bar(bar, units.origin(), Images_of_bar(bar).working.view().part(units));
    Add_dirty_rectangle(Bar_area_on_screen(bar, units));
}

void Draw_menu()
{
    if (!Menu_is_visible) return;

    for (const Menu_bar_id bar : Bars_from_the_top) {
        if (!Menu_bar_visible[bar]) continue;
        const Image_buffer& image = Images_of_bar(bar).working;
        Display_in_bar(bar, {0, 0}, image.view());
        if (bar == Menu_bar_id::Layers) {
            Draw_layer_bar();
        } else {
            Menu_bar_fill_to_right(bar, image.width);
        }
    }
    Draw_menu_palette();
    Draw_color_indicator();
    if (Windows_open() == 0) Draw_status_line();  // A window that shows the menu for a moment writes the line itself.
    Add_dirty_rectangle({0, Menu_Y, Screen_width, Menu_height * Menu_factor_Y});
}

void Draw_layer_bar()
{
    constexpr Menu_bar_id bar = Menu_bar_id::Layers;
    if (!Bar_is_in_play(bar)) return;

    const int left = Images_of_bar(bar).normal.width;
    const int room = Screen_width / Menu_factor_X - left;
    // Layers that do not fit even at the narrowest width get no button.
    const int count = std::min(Main_page().layer_count(), room / Layer_sprite_width);
    int stretch = 1;
    int width = Layer_sprite_width;
    // Widens all buttons by two units at a time while they stay narrower than the room. With 3
    // layers and 100 units, the width stops at 32, because 34 * 3 = 102 is too much; the stretch
    // is then 10.
    while (stretch < Longest_layer_stretch && (width + 2) * count < room) {
        width += 2;
        ++stretch;
    }
    Layer_button_width = width;
    // Keeps the clickable box in step with what is drawn, since `Menu_button_at_mouse` tests
    // against it.
    Buttons_Pool[Menu_button_id::Layer_select].box.width = count * width + 1;

    for (int layer = 0; layer < count; ++layer) Draw_layer_button(layer, left + layer * width, stretch);
    Menu_bar_fill_to_right(bar, left + count * width);

    Rect area = Bar_area_on_screen(bar, {left, 0, room, Menu_bars[bar].height});
    // `room` was rounded down to whole units, so the width is set in pixels to include the
    // remainder at the right edge.
    area.width = Screen_width - area.x;
    Add_dirty_rectangle(area);
}

void Redraw_in_main_palette()
{
    Show_palette(Main_palette);
    Redraw_picture_area();
    Draw_menu();
}

void Draw_new_screen()
{
    Draw_menu();
    Scroll_palette_to_fore_color();
    Redraw_picture_area();
}
