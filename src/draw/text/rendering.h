#pragma once

#include "core/color/palette.h"
#include "core/picture/block.h"
#include "core/surface.h"

#include <optional>
#include <string>

/// A bitmap font ignores all of this.
struct Text_style {
    int size = 32;  ///< In points.
    bool antialias = false;
    bool bold = false;
    bool italic = false;
};

/// The pixels are indices into the palette, and those of the background are `Back_color`.
struct Rendered_text {
    Image_buffer pixels;
    Palette palette{};
};

/// Reads the image of a bitmap font, as the image library gives it: null for a file that holds no picture, or one
/// that cannot be read safely.
using Font_image_loader = Surface(const std::string& path);

/// Renders Latin-1 text in a font of the list. A bitmap font keeps its own colours, antialiased text is a ramp from
/// black to white, and solid text has the fore colour of `Main_palette`.
///
/// Nothing when the font cannot be used, when memory is short, or when the text has no size that a brush can have.
/// A bitmap font whose image `load_image` does not give also gets a message box.
std::optional<Rendered_text> Render_text_to_bitmap(const std::string& text, int font, const Text_style& style,
                                                   Font_image_loader* load_image);
