/*
 * Prints the tool's coordinates, the picked colour, tooltips and the file name in the status line.
 * Most of the text goes through one routine that compares the wanted pixels with the screen and
 * prints only on a difference. Labels have to be printed before the values, because their blanks
 * overwrite the value fields. `Colorpicker_color` carries the last pick from the picking step to
 * the printing step.
 */
#include "screen/menu/status_bar.h"

#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/video_modes.h"
#include "core/text.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/skin.h"
#include "screen/view.h"

#include <string>

int Colorpicker_color = -1;

namespace {

// The character columns of the line.
constexpr int X_column = 2;
constexpr int Y_column = 11;
constexpr int Swatch_column = 19;
constexpr int Color_column = 20;

/// The file name has this many characters on the narrowest screen, and all the further room of a wider one.
constexpr int Shortest_name_field = 12;

/// Asking the screen, rather than remembering, stays right whoever else has drawn there.
bool Screen_shows(Rect area, std::string_view text, Color paper)
{
    for (int column = 0; column < Text_width(text); ++column) {
        const auto& glyph = (*Menu_font)[static_cast<unsigned char>(text[column / Glyph_side])];
        for (int row = 0; row < Glyph_side; ++row) {
            const Color expected = glyph.at(column % Glyph_side, row) != 0 ? MC_Black : paper;
            // One screen pixel is read for each pixel of the font, at the corner of its enlarged
            // block. The first difference settles the answer.
            if (Read_pixel(area.x + column * Menu_factor_X, area.y + row * Menu_factor_Y) != expected) return false;
        }
    }
    return true;
}

void Print_on_paper(std::string_view text, int column, Color paper)
{
    const int length = static_cast<int>(text.size());
    const Rect area = Status_line_area(column, length);
    if (Screen_shows(area, text, paper)) return;
    Print_with_menu_font(area.origin(), text, MC_Black, paper);
    Add_dirty_status_range(column, length);
}

bool Tool_has_color_field()
{
    return Current_operation == Operation_id::Colorpicker || Current_operation == Operation_id::Replace_color;
}

void Print_paintbrush_position()
{
    Print_in_status_bar(Format("%4d", Paintbrush_X), X_column);
    Print_in_status_bar(Format("%4d", Paintbrush_Y), Y_column);
}

void Print_picked_color()
{
    // Before the first pick the value is -1, which has no swatch to show.
    if (Colorpicker_color < 0) return;
    Print_in_status_bar(Format("%3d", Colorpicker_color), Color_column);
    // The swatch is a space printed on paper of the picked colour.
    Print_on_paper(" ", Swatch_column, static_cast<Color>(Colorpicker_color));
}

}  // namespace

void Print_in_status_bar(std::string_view text, int column)
{
    Print_on_paper(text, column, MC_Light);
}

void Clear_status_text()
{
    Print_in_status_bar(std::string(Status_text_columns, ' '), 0);
}

void Print_coordinate_labels(bool with_color)
{
    // Both texts are 24 columns long, so either replaces the other completely. The brackets stand
    // in columns 18 and 23, around the swatch in 19 and the three digits from 20 on.
    Print_in_status_bar(with_color ? "X:       Y:       (    )" : "X:       Y:             ", 0);
}

void Print_coordinate_labels()
{
    Print_coordinate_labels(Tool_has_color_field());
}

void Print_coordinates()
{
    if (Cursor_in_menu) return;
    // This test precedes the one for the menu, because a pick must update `Colorpicker_color` even
    // while the menu is hidden.
    if (Tool_has_color_field() || Current_operation == Operation_id::Right_click_colorpick) {
        Pick_color_under_paintbrush();
    } else if (Menu_is_visible) {
        Print_paintbrush_position();
    }
}

void Pick_color_under_paintbrush()
{
    // The bounds are tested first, as the image may be read only at positions inside it.
    const bool inside = Picture_bounds().contains(Paintbrush_position());
    Colorpicker_color = inside ? Main_visible_image.at(Paintbrush_X, Paintbrush_Y) : 0;
    if (!Menu_is_visible) return;
    Print_picked_color();
    Print_paintbrush_position();
}

void Show_palette_color_tooltip(Color color)
{
    const Rgb rgb = Main_palette[color];
    std::string text(Menu_tooltip[Menu_button_id::Choose_color]);
    text += Format("%d (%d,%d,%d)", color, rgb.red, rgb.green, rgb.blue);
    // Padding to the full field wipes what a longer text left behind, and a tooltip that is too
    // long is cut.
    text.resize(Status_text_columns, ' ');
    Print_in_status_bar(text, 0);
}

void Print_filename_in_status_bar()
{
    // With glyphs 8 units wide, a screen 80 units wider than the narrowest gives 12 + 80 / 8 = 22
    // characters.
    const int length = Shortest_name_field + (Screen_width / Menu_factor_X - Min_screen_size.width) / Glyph_side;
    std::string field = Truncated(Main_page().file_name, length);
    // Blanks on the left keep the name at the right edge and cover a longer name shown before.
    field.insert(0, length - field.size(), ' ');
    Print_with_menu_font({Screen_width - Text_width(field) * Menu_factor_X, Menu_status_Y}, field, MC_Black, MC_Light);
}

void Draw_status_line()
{
    if (!Mouse_is_in_menu()) {
        Print_coordinate_labels();
        // `Print_coordinates` prints nothing while `Cursor_in_menu` is set, so the last pick is
        // put between the brackets here.
        if (Tool_has_color_field()) Print_picked_color();
        Print_coordinates();
    }
    Print_filename_in_status_bar();
}
