/*
 * Turns an image with a row of glyphs into a table of columns and widths, and uses that table to
 * measure and draw text. Measuring the width and drawing share one layout pass, so the pen moves
 * alike in both and a destination of the measured size holds every glyph. A font must be scanned
 * first, because the other functions read its table and the width of its blank.
 */
#include "draw/text/bitmap_font.h"

#include <algorithm>
#include <utility>

namespace {

/// Calls `place(glyph, its top-left corner)` for every glyph of the text, and returns the width of the widest line.
int Lay_out(const Bitmap_font& font, std::string_view text, auto&& place)
{
    Point pen;
    int widest = 0;
    for (const unsigned char code : text) {
        if (code == '\n') {
            pen = {0, pen.y + font.line_height()};
        } else if (code < font.glyphs.size() && font.glyphs[code].width > 0) {
            place(font.glyphs[code], pen);
            pen.x += font.glyphs[code].width;
        } else {
            pen.x += font.space_width;
        }
        widest = std::max(widest, pen.x);
    }
    return widest;
}

}  // namespace

Bitmap_font Bitmap_font_scan_glyphs(Image_buffer image)
{
    Bitmap_font font{std::move(image)};
    const std::span<const Color> marks = font.image.view().row(0);
    const auto is_marker = [marks](Color color) { return color == marks.front(); };

    auto end = marks.begin();
    // With a top row of 0 0 5 5 0 7, '!' gets column 2 and width 2, and '"' gets column 5 and
    // width 1. Once the row runs out, the remaining codes get width 0.
    for (std::size_t code = '!'; code < font.glyphs.size(); ++code) {
        const auto start = std::find_if_not(end, marks.end(), is_marker);
        end = std::find_if(start, marks.end(), is_marker);
        font.glyphs[code] = {static_cast<int>(start - marks.begin()), static_cast<int>(end - start)};
    }
    for (int code = 'a'; code <= 'z'; ++code) {
        if (font.glyphs[code].width == 0) font.glyphs[code] = font.glyphs[code - 'a' + 'A'];
    }

    // This must follow the fallback above, which may have given 'a' the width of 'A'.
    font.space_width = font.glyphs['"'].width > 1 ? font.glyphs['"'].width : font.glyphs['a'].width;
    font.transparent = font.image.at(0, font.image.height - 1);
    return font;
}

int Bitmap_font_measure_width(const Bitmap_font& font, std::string_view text)
{
    return Lay_out(font, text, [](Bitmap_font::Glyph, Point) {});
}

int Bitmap_font_measure_height(const Bitmap_font& font, std::string_view text)
{
    return (static_cast<int>(std::ranges::count(text, '\n')) + 1) * font.line_height();
}

void Bitmap_font_blit_string(Block_view destination, const Bitmap_font& font, std::string_view text)
{
    // Blanks paint nothing, so the destination keeps its own pixels there.
    Lay_out(font, text, [&](Bitmap_font::Glyph glyph, Point corner) {
        const Size size{glyph.width, font.line_height()};
        // Row 0 holds the marks, so glyphs are copied from row 1 on.
        Copy_block_between_buffers(font.image.view().part(Rect_at({glyph.x, 1}, size)),
                                   destination.part(Rect_at(corner, size)));
    });
}
