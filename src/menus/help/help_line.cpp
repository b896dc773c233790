/*
 * Draws one line of help text glyph by glyph, each cell being 6 by 8 pixels. Render_help_line
 * walks over the columns, Glyph_at finds the bitmap for each, and Highlighted recolors those that
 * name keys. A title character is 12 by 16 pixels, so it is drawn as four cells: two columns on
 * each of two successive lines.
 */
#include "menus/help/help_line.h"

#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/drawing.h"

namespace {

using Glyph = Help_font::value_type;

// The title font starts at the space, so 'A', which is 65, has index 33.
constexpr int First_title_character = ' ';
constexpr int Missing_title_character = '!';

bool Is_title(Help_line_type type)
{
    return type == Help_line_type::Title_top || type == Help_line_type::Title_bottom;
}

Const_block_view Glyph_at(std::string_view text, int column, Help_line_type type)
{
    // The cast keeps the degree sign, 0xB0, at index 176; as a signed char it would be -80. In a
    // title, two columns share a character: columns 4 and 5 both show character 2.
    const auto character = static_cast<unsigned char>(text[Is_title(type) ? column / 2 : column]);
    if (!Is_title(type))
        return (type == Help_line_type::Subheading ? Gfx->Help_font_bold : Gfx->Help_font_norm)[character].view();

    const int index = character - First_title_character;
    if (index < 0 || index >= std::ssize(Gfx->Help_font_title)) {
        // A character that the title font lacks is replaced by a glyph of normal size, which
        // therefore appears in each of its four cells.
        return Gfx->Help_font_norm[Missing_title_character].view();
    }
    // Even columns take the left half and odd ones the right half. Column 5 of a bottom line
    // starts at x 6, y 8 in the big glyph.
    const Point quarter{column % 2 * Help_glyph_size.width,
                        type == Help_line_type::Title_bottom ? Help_glyph_size.height : 0};
    return Gfx->Help_font_title[index].view().part(Rect_at(quarter, Help_glyph_size));
}

/// One shade lighter. The bottom row keeps its background, which parts the boxes of successive lines.
Glyph Highlighted(Const_block_view glyph)
{
    Glyph lit;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const Color color = glyph.at(x, y);
            // Applies to pixels that are neither light nor dark. Above the bottom row they turn
            // dark, which makes the box around the key names; in the bottom row they stay as they
            // are.
            const Color background = y == glyph.height - 1 ? color : MC_Dark;
            lit.view().at(x, y) = color == MC_Light ? MC_White : color == MC_Dark ? MC_Light : background;
        }
    }
    return lit;
}

}  // namespace

int Render_help_line(Point at, std::string_view text, Help_line_type type, int highlight_start, int highlight_length)
{
    // Nothing is clipped here, so the caller must pass a text that fits. The count is doubled for
    // titles, and the caller uses it to clear the rest of the row.
    const int columns = static_cast<int>(text.size()) * (Is_title(type) ? 2 : 1);
    for (int column = 0; column < columns; ++column, at.x += Help_glyph_size.width) {
        const Const_block_view glyph = Glyph_at(text, column, type);
        // The highlight may reach past the end of a text that was cut short, since only existing
        // columns are tested against it.
        if (type == Help_line_type::Key && column >= highlight_start && column < highlight_start + highlight_length) {
            Window_draw_bitmap(at, Highlighted(glyph).view());
        } else {
            Window_draw_bitmap(at, glyph);
        }
    }
    return columns;
}
