/*
 * Prints text one recoloured glyph at a time, enlarged by the menu factors.
 */
#include "screen/gui_text.h"

#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/skin.h"

void Print_with_menu_font(Point at, std::string_view text, Color ink, Color paper)
{
    // Unsigned, so that Plus_minus_glyph, 0xB1, picks entry 177 and not a negative one.
    for (const unsigned char character : text) {
        if (at.x >= Screen_width) break;
        auto glyph = (*Menu_font)[character];
        for (Color& pixel : glyph.pixels) pixel = pixel != 0 ? ink : paper;
        Display_block(glyph.view(), at, Menu_cell());
        at.x += Glyph_side * Menu_factor_X;
    }
}
