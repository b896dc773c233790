/*
 * Checks whether the pixels of an SDL surface can be read, reads the raw value of wider pixels,
 * and converts palettes from and to SDL's form. `Has_readable_pixels` should come first, since the
 * pixel reader checks neither the pointers nor the format.
 */
#include "core/surface.h"

#include <algorithm>

bool Has_readable_pixels(const SDL_Surface& surface)
{
    constexpr int widest_pixel = 4;
    const SDL_PixelFormat* const format = surface.format;
    if (!surface.pixels || !format || surface.w < 0 || surface.h < 0) return false;

    const int size = format->BytesPerPixel;
    // A surface of 1 or 4 bits per pixel also counts one byte for each, but packs several into it.
    const bool is_indexed = size == 1 && format->BitsPerPixel == 8 && format->palette && format->palette->ncolors > 0;
    // Rows may be padded but not shorter than their pixels: 10 pixels of 3 bytes need a pitch of
    // at least 30.
    return (is_indexed || (size > 1 && size <= widest_pixel)) && surface.pitch >= surface.w * size;
}

std::uint32_t Read_surface_pixel_truecolor(const SDL_Surface& surface, int x, int y)
{
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

    const int size = surface.format->BytesPerPixel;
    const Color* bytes = &Pixels_of(surface).at(x * size, y);
    std::uint32_t value = 0;
    // The lowest byte comes first, so the bytes 0x12, 0x34 give 0x3412.
    for (int i = 0; i < size; ++i) value |= std::uint32_t{bytes[i]} << 8 * i;
    return value;
}

Palette Copy_surface_palette(const SDL_Palette& source)
{
    Palette palette{};
    for (int i = 0; i < std::min(source.ncolors, Color_count); ++i) {
        palette[i] = {source.colors[i].r, source.colors[i].g, source.colors[i].b};
    }
    return palette;
}

std::array<SDL_Color, Color_count> To_sdl_colors(const Palette& palette)
{
    std::array<SDL_Color, Color_count> colors{};
    std::ranges::transform(palette, colors.begin(), To_sdl_color);
    return colors;
}
