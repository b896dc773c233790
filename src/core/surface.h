#pragma once

#include "core/color/palette.h"
#include "core/picture/block.h"
#include "core/scoped.h"

#include <SDL.h>

#include <cstdint>
#include <memory>

using Surface = std::unique_ptr<SDL_Surface, Released_by<SDL_FreeSurface>>;

/// The pixels of an 8-bit surface.
inline Block_view Pixels_of(const SDL_Surface& surface)
{
    return {static_cast<Color*>(surface.pixels), surface.w, surface.h, surface.pitch};
}

/// Whether the pixels are there and can be read: a byte each with a palette of at least one colour, for
/// `Pixels_of`, or 2 to 4 bytes each, for `Read_surface_pixel_truecolor`, in rows as long as the surface is wide.
/// An image library hands back a surface of 0 bytes per pixel for an encoding that it reads only in part.
bool Has_readable_pixels(const SDL_Surface& surface);

/// The raw value of a pixel of 2, 3 or 4 bytes.
std::uint32_t Read_surface_pixel_truecolor(const SDL_Surface& surface, int x, int y);

/// The colours of an SDL palette; entries that it lacks are black.
Palette Copy_surface_palette(const SDL_Palette& source);

constexpr SDL_Color To_sdl_color(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue, 0};
}

std::array<SDL_Color, Color_count> To_sdl_colors(const Palette& palette);
