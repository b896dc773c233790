#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

#include <string>
#include <string_view>

/// The side of a character of the interface font, in window units.
constexpr int Glyph_side = 8;

// The signs of the interface font, beside Latin-1.
constexpr char Best_mode_glyph = 3;
constexpr char Right_pointer_glyph = 16;
constexpr char Left_pointer_glyph = 17;
constexpr char Vertical_arrows_glyph = 18;
constexpr char Tick_glyph = 22;
constexpr char Up_arrow_glyph = 24;
constexpr char Down_arrow_glyph = 25;
constexpr char Right_arrow_glyph = 26;
constexpr char Left_arrow_glyph = 27;
constexpr char Horizontal_arrows_glyph = 29;
constexpr char Caps_on_glyph = 30;
constexpr char Caps_off_glyph = 31;
constexpr char Plus_minus_glyph = '\xB1';

/// In window units.
constexpr int Text_width(std::string_view text)
{
    return Glyph_side * static_cast<int>(text.size());
}

/// What a readout puts before an offset.
constexpr char Sign_glyph(int offset)
{
    return offset > 0 ? '+' : offset < 0 ? '-' : Plus_minus_glyph;
}

/// Prints at a place given in screen pixels, as far as the screen reaches. Marks nothing for update.
void Print_with_menu_font(Point at, std::string_view text, Color ink, Color paper);
