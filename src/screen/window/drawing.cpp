/*
 * Draws shapes, text and small pictures in the top window. Callers give window units; the
 * functions convert them to screen pixels, draw, and mark the area for update, so that the change
 * reaches the display. Frames are put together from filled rectangles, and the print variants only
 * choose colours or shorten the text before they reach the one `Window_print` that draws. The
 * gradient and the paintbrush sample are worked out in screen pixels instead, and mark their own
 * dirty rectangles.
 */
#include "screen/window/drawing.h"

#include "core/paintbrush.h"
#include "core/text.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/window.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Small_digit_width = 6;

struct Small_glyph {
    char character;
    std::array<std::uint8_t, Glyph_side> rows;  ///< Bit 0x40 is the leftmost column.
};

// The characters are found by searching, so their order does not matter, and a new one only needs
// an entry here.
constexpr Small_glyph Small_font[] = {
    {'0', {0x1C, 0x36, 0x36, 0x36, 0x36, 0x36, 0x36, 0x1C}},    {'1', {0x0C, 0x1C, 0x3C, 0x0C, 0x0C, 0x0C, 0x0C, 0x0C}},
    {'2', {0x1C, 0x36, 0x06, 0x06, 0x06, 0x0C, 0x18, 0x3E}},    {'3', {0x1C, 0x36, 0x06, 0x0C, 0x06, 0x06, 0x36, 0x1C}},
    {'4', {0x0C, 0x0C, 0x18, 0x18, 0x30, 0x34, 0x3E, 0x04}},    {'5', {0x3E, 0x30, 0x30, 0x3C, 0x06, 0x06, 0x36, 0x1C}},
    {'6', {0x1C, 0x36, 0x30, 0x3C, 0x36, 0x36, 0x36, 0x1C}},    {'7', {0x3E, 0x06, 0x06, 0x0C, 0x18, 0x18, 0x18, 0x18}},
    {'8', {0x1C, 0x36, 0x36, 0x1C, 0x36, 0x36, 0x36, 0x1C}},    {'9', {0x1C, 0x36, 0x36, 0x1E, 0x06, 0x06, 0x36, 0x1C}},
    {'+', {0x00, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00, 0x00}},    {'-', {0x00, 0x00, 0x00, 0x3E, 0x00, 0x00, 0x00, 0x00}},
    {'\xB1', {0x08, 0x08, 0x3E, 0x08, 0x08, 0x00, 0x3E, 0x00}},
};

std::array<std::uint8_t, Glyph_side> Small_glyph_rows(char character)
{
    for (const Small_glyph& glyph : Small_font) {
        if (glyph.character == character) return glyph.rows;
    }
    // Rows without any bits make the whole glyph paper, so an unknown character still clears its
    // cell and takes up its width.
    return {};
}

}  // namespace

void Window_put_cell(Point at, Color color)
{
    Window_fill_rectangle(Rect_at(at, {1, 1}), color);
}

void Window_fill_rectangle(Rect area, Color color)
{
    Block(Window_to_screen(area), color);
    // The update takes window units, unlike `Block`, which needs the converted rectangle.
    Update_window_area(area);
}

void Window_draw_bitmap(Point at, Const_block_view bitmap)
{
    Display_block(bitmap, Window_to_screen(at), Menu_cell());
    Update_window_area(Rect_at(at, bitmap.size()));
}

// The four edges leave out the corners, which are then set one by one in their own colours. With a
// width of 10, the top row fills 8 cells starting at x + 1.
void Window_draw_bevel_frame(Rect area, Bevel_colors colors)
{
    Window_fill_rectangle({area.x + 1, area.y, area.width - 2, 1}, colors.top_left);
    Window_fill_rectangle({area.x, area.y + 1, 1, area.height - 2}, colors.top_left);
    Window_fill_rectangle({area.x + 1, area.bottom(), area.width - 2, 1}, colors.bottom_right);
    Window_fill_rectangle({area.right(), area.y + 1, 1, area.height - 2}, colors.bottom_right);
    Window_put_cell({area.right(), area.y}, colors.corners);
    Window_put_cell({area.x, area.bottom()}, colors.corners);
    Window_put_cell(area.origin(), colors.top_left_corner);
    Window_put_cell({area.right(), area.bottom()}, colors.bottom_right_corner);
}

void Window_draw_mono_frame(Rect area, Color color)
{
    Window_draw_bevel_frame(area, {color, color, color, color, color});
}

void Window_draw_raised_frame(Rect area)
{
    Window_draw_bevel_frame(area, {MC_White, MC_Dark, MC_Light, MC_White, MC_Dark});
}

void Window_draw_sunken_frame(Rect area)
{
    Window_draw_bevel_frame(area, {MC_Dark, MC_White, MC_Light, MC_Dark, MC_White});
}

void Window_draw_double_frame(Rect area)
{
    Window_draw_sunken_frame(area);
    // The inner frame lies one unit further in on every side, so the two touch without
    // overlapping: 20 by 10 outside gives 18 by 8 inside.
    Window_draw_raised_frame({area.x + 1, area.y + 1, area.width - 2, area.height - 2});
}

void Window_print(Point at, std::string_view text, Color ink, Color paper)
{
    Print_with_menu_font(Window_to_screen(at), text, ink, paper);
    Update_window_area(Rect_at(at, {Text_width(text), Glyph_side}));
}

void Window_print(Point at, std::string_view text)
{
    Window_print(at, text, MC_Black, MC_Light);
}

void Window_print_label(Point at, std::string_view text)
{
    Window_print(at, text, MC_Dark, MC_Light);
}

void Window_print_truncated(Point at, std::string_view text, int length, Color ink, Color paper)
{
    Window_print(at, Truncated(text, length), ink, paper);
}

void Window_draw_font_glyph(Point at, char glyph, Color ink, Color paper)
{
    // The view covers just this one character, which needs no terminator after it.
    Window_print(at, {&glyph, 1}, ink, paper);
}

void Window_print_small_digits(Point at, std::string_view text, Color ink, Color paper)
{
    for (const char character : text) {
        const auto rows = Small_glyph_rows(character);
        Sprite<Small_digit_width, Glyph_side> glyph;
        for (int y = 0; y < Glyph_side; ++y) {
            // The shift binds more tightly than the `&`: column 0 tests 0x40, column 2 tests 0x10,
            // and column 5, the last, tests 0x02.
            for (int x = 0; x < Small_digit_width; ++x)
                glyph.view().at(x, y) = (rows[y] & 0x40 >> x) != 0 ? ink : paper;
        }
        Window_draw_bitmap(at, glyph.view());
        // Only the local copy of the place moves on, so three characters take 18 units and the
        // caller's point is unchanged.
        at.x += Small_digit_width;
    }
}

void Window_draw_skin_icon(Point at, int icon)
{
    // A number out of range leaves the place as it was; it is not cleared.
    if (icon >= 0 && icon < Small_icon_count) Window_draw_bitmap(at, Gfx->Drive_sprite[icon].view());
}

void Window_draw_vertical_gradient(Point at, Color first, Color last)
{
    // Working in screen pixels gives each screen row its own colour, however large the menu factor
    // is.
    const Rect bar = Window_to_screen(Rect_at(at, {16, 64}));
    // Both ends count: colours 16 to 31 make a span of 16. In a bar 64 pixels high, each colour
    // then gets 4 rows, and row 63 gives 16 + 63 * 16 / 64 = 31.
    const int span = std::abs(last - first) + 1;
    for (int row = 0; row < bar.height; ++row) {
        // The colour is always counted up from the lower one, so a falling gradient counts its
        // rows from the bottom. From 31 down to 16, row 0 counts as 63 and gets colour 31.
        const int from_lowest = first <= last ? row : bar.height - 1 - row;
        const int color = std::min(first, last) + from_lowest * span / bar.height;
        Block({bar.x, bar.y + row, bar.width, 1}, static_cast<Color>(color));
    }
    Add_dirty_rectangle(bar);
}

void Window_draw_paintbrush_sample(Point at, int preset)
{
    const Paintbrush_preset& paintbrush = Paintbrush[preset];
    // A preset's size may exceed its sprite, and only the part that exists can be taken from it.
    const Rect used = Intersection(Rect_at({}, paintbrush.size), paintbrush.sprite.view().bounds());
    // The sample keeps the proportions that the paintbrush has in the picture.
    const Size cell{std::max(1, Menu_factor_X / Pixel_height), std::max(1, Menu_factor_Y / Pixel_width)};
    const Point middle = Window_to_screen(at + Point{Paintbrush_sample_side / 2, Paintbrush_sample_side / 2});
    // The halves are rounded down before scaling, to whole cells: 5 columns of 2 pixels start 2 *
    // 2 = 4 pixels to the left of the middle.
    const Point corner = middle - Point{cell.width * (used.width / 2), cell.height * (used.height / 2)};
    Add_dirty_rectangle(Display_bitmap(paintbrush.sprite.view().part(used), corner, cell, Screen_bounds(),
                                       {.kind = Bitmap_style::Kind::Silhouette, .paint = MC_Black}));
}

void Window_draw_palette_arrow(Point at, Color color, int direction)
{
    constexpr int height = 11;
    // The columns are 11, 9, 5 and 1 units high, each centred on the same row. The skipped steps 2
    // and 4 leave the gaps between the stripes.
    for (const int step : {0, 1, 3, 5}) {
        Window_fill_rectangle({at.x + step * direction, at.y + step, 1, height - 2 * step}, color);
    }
}
