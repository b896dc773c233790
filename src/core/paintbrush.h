#pragma once

#include "core/picture/block.h"

#include <array>
#include <cstdint>

/// What a stroke is stamped with. The binary settings file stores these numbers.
enum class Paintbrush_kind : std::uint8_t {
    // Built into the sprite at any size.
    Round,
    Square,
    Horizontal,
    Vertical,
    Slash,
    Antislash,
    Random,
    Cross,
    Plus,
    Diamond,
    Sieve_round,
    Sieve_square,

    Custom = 20,  ///< A sprite that was copied in, and cannot be resized.
    Point,        ///< A one-pixel marker that is shown but never painted.
    None,
    Color_brush,
    Mono_brush,
    Empty_slot,  ///< Only in the brush container.
};

constexpr bool Is_built_in_shape(Paintbrush_kind shape)
{
    return shape <= Paintbrush_kind::Sieve_square;
}

constexpr bool Is_sprite_shape(Paintbrush_kind shape)
{
    return Is_built_in_shape(shape) || shape == Paintbrush_kind::Custom;
}

constexpr bool Is_brush_shape(Paintbrush_kind shape)
{
    return shape == Paintbrush_kind::Color_brush || shape == Paintbrush_kind::Mono_brush;
}

/// These are built round a middle pixel, and so look right only at an odd size.
constexpr bool Has_middle_pixel(Paintbrush_kind shape)
{
    return shape == Paintbrush_kind::Cross || shape == Paintbrush_kind::Plus || shape == Paintbrush_kind::Diamond;
}

/// The two bars are one pixel thick, whatever the size.
constexpr Size Size_for_shape(Paintbrush_kind shape, Size size)
{
    return {shape == Paintbrush_kind::Vertical ? 1 : size.width,
            shape == Paintbrush_kind::Horizontal ? 1 : size.height};
}

constexpr int Max_paintbrush_side = 127;

// The current paintbrush, which starts as one round pixel.
extern Paintbrush_kind Paintbrush_shape;
extern Image_buffer Paintbrush_sprite;                ///< Always of the largest size; a cell that is not 0 paints.
extern int Paintbrush_width, Paintbrush_height;       ///< The part of the sprite in use, from its top-left corner.
extern int Paintbrush_offset_X, Paintbrush_offset_Y;  ///< The handle: the cell that lies under the pointer.

/// The part of the sprite in use.
inline Block_view Paintbrush_cells()
{
    return Paintbrush_sprite.view().part({0, 0, Paintbrush_width, Paintbrush_height});
}

/// The square of a disc's diameter, less a little at the sizes where that looks rounder.
constexpr int Round_paintbrush_threshold(int diameter)
{
    const int square = diameter * diameter;
    switch (diameter) {
    case 3:
    case 9: return square - 2;
    case 11: return square - 6;
    case 14: return square - 4;
    default: return square;
    }
}

/// Sets the size, each side held to 1 to `Max_paintbrush_side`, centres the handle and redraws a built-in shape.
void Resize_paintbrush_shape(Size size);

/// The side of the sprite of a preset, and of the thumbnail of a stored brush.
constexpr int Paintbrush_sample_side = 16;
constexpr Size Paintbrush_sample_size{Paintbrush_sample_side, Paintbrush_sample_side};

struct Paintbrush_preset {
    Paintbrush_kind shape = Paintbrush_kind::Round;  ///< Always a sprite shape.
    Size size;
    Point handle;
    Image_buffer sprite{Paintbrush_sample_size};  ///< From its top-left corner; of a larger shape, only the middle.

    friend bool operator==(const Paintbrush_preset&, const Paintbrush_preset&) = default;
};

constexpr int Paintbrush_preset_count = 48;
extern std::array<Paintbrush_preset, Paintbrush_preset_count> Paintbrush;

/// The current paintbrush, which must have a sprite shape.
Paintbrush_preset Paintbrush_as_preset();

/// Fills the presets, and leaves the current paintbrush as it starts.
void Setup_default_paintbrushes();

/// A paintbrush or a brush that is put by until the program ends.
struct Brush_container_slot {
    Paintbrush_kind shape = Paintbrush_kind::Empty_slot;
    Size size;
    Image_buffer thumbnail{Paintbrush_sample_size};  ///< As a preset's sprite; for a brush, in its original colours.

    // Only for a brush.
    Image_buffer pixels;  ///< As they were grabbed.
    Palette palette{};
    Color_table colormap = Identity_table();
};

constexpr int Brush_container_size = 12;

/// All its slots start empty.
extern std::array<Brush_container_slot, Brush_container_size> Brush_container;
