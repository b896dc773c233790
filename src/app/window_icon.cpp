/*
 * Loads the window icon and hands it to SDL, as a colour key for 8-bit images and as a bit mask
 * for deeper ones.
 */
#include "app/window_icon.h"

#include "core/io/paths.h"
#include "core/surface.h"

#include <SDL_image.h>

#include <array>

namespace {

constexpr int Icon_side = 32;

/// A bit for each pixel, the leftmost in the highest bit, set where the icon is opaque.
using Icon_mask = std::array<Uint8, Icon_side * Icon_side / 8>;

Icon_mask Mask_of(const SDL_Surface& icon, Uint32 transparent)
{
    Icon_mask mask{};
    for (int y = 0; y < Icon_side; ++y) {
        for (int x = 0; x < Icon_side; ++x) {
            // Rows follow each other without padding, as 32 is a multiple of 8. Pixel (10, 1) is
            // number 42: byte 5, bit 0x80 >> 2 = 0x20.
            if (Read_surface_pixel_truecolor(icon, x, y) != transparent) mask[(y * Icon_side + x) / 8] |= 0x80 >> x % 8;
        }
    }
    return mask;
}

}  // namespace

void Install_window_icon()
{
    const Surface icon(IMG_Load((Data_directory + "qorl.gif").c_str()));
    if (!icon || icon->w != Icon_side || icon->h != Icon_side) return;

    const Uint32 transparent = SDL_MapRGB(icon->format, 255, 0, 255);
    if (icon->format->BytesPerPixel == 1) {
        SDL_SetColorKey(icon.get(), SDL_SRCCOLORKEY, transparent);
        SDL_WM_SetIcon(icon.get(), nullptr);
    } else {
        SDL_WM_SetIcon(icon.get(), Mask_of(*icon, transparent).data());
    }
}
