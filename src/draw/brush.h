#pragma once

#include "core/error.h"
#include "core/picture/block.h"

// The brush is a rectangle of pixels to paint with. Its transparent colour is `Back_color` at the moment of use.
// Anybody may write its pixels, but only `Realloc_brush` changes their size.

extern Image_buffer Brush_original_pixels;  ///< As grabbed or loaded: indices into `Brush_original_palette`.
extern Palette Brush_original_palette;
extern Color_table Brush_colormap;  ///< From the original colours to those of the picture.
extern Image_buffer Brush;          ///< As shown and painted: the original pixels through the colour map.

inline const int& Brush_width = Brush.width;
inline const int& Brush_height = Brush.height;

/// The handle: the pixel of the brush that lands under the pointer.
extern int Brush_offset_X, Brush_offset_Y;

/// The picture pixels that a smearing stroke carries along. Large enough for the brush and for any paintbrush.
extern Image_buffer Smear_brush;

/// The brush of a fresh start: one pixel of that colour of `Main_palette`.
void Init_brush(Color color);

/// Makes `pixels` the original pixels, maps them through the colour map as it stands, and centres the handle.
/// When memory is short, or a side lies outside 1 to `Max_image_side`, it flashes and the old brush stays.
[[nodiscard]] bool Realloc_brush(Image_buffer pixels);

/// The same for pixels of `size` that start out as `fill` and are then drawn by `draw(Block_view)`,
/// which can still read the old brush and may throw `std::bad_alloc`.
[[nodiscard]] bool Realloc_brush(Size size, Color fill, auto&& draw)
{
    Image_buffer pixels;
    if (Is_valid_image_size(size)) {
        const auto render = [&] {
            pixels = Image_buffer(size, fill);
            draw(pixels.view());
        };
        if (!Fits_in_memory_or_flash(render)) return false;
    }
    return Realloc_brush(std::move(pixels));
}

/// Rebuilds `Brush` after a change of the original pixels or of the colour map.
void Remap_brush();

void Center_brush_handle();

enum class Corner { Top_left, Top_right, Bottom_left, Bottom_right };
void Move_brush_handle_to_corner(Corner corner);

/// Declares the original pixels to be colours of `Main_palette`, each of which maps to itself.
void Give_brush_the_main_palette();

/// Maps each colour that the brush uses to the nearest one of `Main_palette` other than the back colour.
void Recolorize_brush();

/// Takes the brush from the current layer, between two opposite corners; nothing happens outside the picture.
/// With `clear` the area becomes the back colour, for which the caller takes the undo step.
void Grab_brush_rectangle(Point corner, Point opposite, bool clear);

/// Take one ring of pixels off the brush's shape, or add one in the fore colour.
void Nibble_brush();
void Outline_brush();

/// A quarter turn anticlockwise, and a half turn. Both centre the handle.
void Rotate_90_deg();
void Rotate_180_deg();

/// Left to right, and top to bottom. Both keep the handle.
void Flip_brush_horizontally();
void Flip_brush_vertically();
