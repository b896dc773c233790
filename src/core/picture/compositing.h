#pragma once

#include "core/picture/pictures.h"

// Layers are never shown directly: the screen shows their composite.

extern Image_buffer Main_visible_image, Spare_visible_image;

/// The composite as it was at the end of the last change.
extern Image_buffer Main_visible_image_backup;

/// For each pixel, the topmost visible layer other than the current one that is opaque there, or else the lowest
/// visible layer. The current layer shows where it is at or above that depth, so painting recomposes a pixel
/// with one look-up.
extern Image_buffer Main_visible_image_depth_buffer;

extern Color* Main_screen;    ///< The pixels of `Main_visible_image`.
extern Color* Screen_backup;  ///< The pixels of `Main_visible_image_backup`.

/// The layer that the drawing effects read: the current one, or its state before the change under way.
extern const Color* FX_feedback_screen;

/// Hook: a change is complete, so a safety backup may be due.
extern void (*Modification_finished_hook)();

/// Recomposes the visible image and the depth buffer. With no layer visible, both keep their contents.
void Rebuild_main_visible_image();
void Rebuild_spare_visible_image();

/// For when another layer became current and the composite is still right.
void Rebuild_depth_buffer();

/// For when only the pixels of the current layer changed.
void Refresh_visible_from_current_layer();

/// With `feedback` the effects see what the stroke has already painted; without, the picture before the stroke.
void Point_feedback_screen(bool feedback);

/// Give the buffers another size, after which they must be recomposed.
/// When memory is short they throw `std::bad_alloc` and the buffers are as they were.
void Resize_main_visible_buffers(Size size);
void Resize_spare_visible_image(Size size);

/// Gets the memory for a size beforehand, so that resizing to it cannot fail. The buffers keep their contents.
void Reserve_main_visible_buffers(Size size);

/// Follows an exchange of the two pictures, for which the memory was reserved.
void Swap_visible_images();

/// Ends every change of the main picture.
void Finish_modification();

inline Color Get_feedback_pixel(int x, int y)
{
    return FX_feedback_screen[x + y * Main_image_width];
}

/// Outside the spare picture, this is its transparent colour.
inline Color Get_spare_visible_pixel(int x, int y)
{
    const bool inside = x >= 0 && x < Spare_image_width && y >= 0 && y < Spare_image_height;
    return inside ? Spare_visible_image.at(x, y) : Spare_page().transparent_color;
}
