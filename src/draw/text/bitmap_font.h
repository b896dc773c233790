#pragma once

#include "core/geometry.h"
#include "core/picture/block.h"

#include <array>
#include <string_view>

/// A font drawn as one image. Its top row marks the glyphs: every run of pixels that differ from the first one stands
/// over the next glyph, from '!' on. The bottom-left pixel has the background colour.
struct Bitmap_font {
    struct Glyph {
        int x = 0;
        int width = 0;  ///< 0 for a code that has no glyph.
    };

    Image_buffer image;
    std::array<Glyph, 128> glyphs{};  ///< By ASCII code. Lower-case letters fall back on the capitals.
    int space_width = 0;              ///< Of the blank, and of every other code without a glyph.
    Color transparent = 0;

    int line_height() const { return image.height - 1; }
};

/// The image has at least one pixel.
Bitmap_font Bitmap_font_scan_glyphs(Image_buffer image);

/// The size of a text, in which '\n' starts a new line.
int Bitmap_font_measure_width(const Bitmap_font& font, std::string_view text);
int Bitmap_font_measure_height(const Bitmap_font& font, std::string_view text);

/// Draws from the top-left corner of a destination that is at least of the text's size.
void Bitmap_font_blit_string(Block_view destination, const Bitmap_font& font, std::string_view text);
