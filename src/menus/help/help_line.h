#pragma once

#include "core/geometry.h"

#include <string_view>

/// A character of the help fonts, in window units.
constexpr Size Help_glyph_size{6, 8};

enum class Help_line_type {
    Normal,
    Subheading,  ///< In bold.
    Key,         ///< Names the keys of a shortcut, which are highlighted.
    Title_top,   ///< A title is twice as wide and as high, so it takes two lines with the same text.
    Title_bottom,
};

/// Draws one line in the top window, marks it for update, and gives its width in columns.
/// The highlight is a run of columns of a `Key` line.
int Render_help_line(Point at, std::string_view text, Help_line_type type, int highlight_start = 0,
                     int highlight_length = 0);
