#include "screen/gui_text.h"

#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/skin.h"

std::string Truncated(std::string_view text, int length)
{
    if (length <= 0) return {};
    std::string shown(text.substr(0, length));
    if (shown.size() < text.size()) shown.back() = Ellipsis_glyph;
    return shown;
}

void Print_with_menu_font(Point at, std::string_view text, Color ink, Color paper)
{
    for (const unsigned char character : text) {
        if (at.x >= Screen_width) break;
        auto glyph = (*Menu_font)[character];
        for (Color& pixel : glyph.pixels) pixel = pixel != 0 ? ink : paper;
        Display_block(glyph.view(), at, Menu_cell());
        at.x += Glyph_side * Menu_factor_X;
    }
}
