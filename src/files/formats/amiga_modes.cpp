/*
 * Expands the palettes of Amiga pictures and turns hold-and-modify codes into indices of such a
 * palette. Both jobs count in 6 bits a component: `Expand_HAM_palette` converts there and back,
 * while `Ham_decoder` keeps a reduced copy. The palette has to be expanded before the decoder is
 * made, because the decoder searches the copy it took then.
 */
#include "files/formats/amiga_modes.h"

#include "core/color/matching.h"

#include <algorithm>

namespace {

constexpr int Component_bits = 6;
constexpr int Max_component = (1 << Component_bits) - 1;

enum Component_flag { Red = 1, Green = 2, Blue = 4 };

/// How a block of the expanded palette differs from the file's own colours.
struct Tint {
    int components;
    int amount;
};

constexpr Tint Ham8_tints[] = {{Red, 16}, {Green, 16}, {Blue, 16}};

// Every combination of the components raised, every one lowered, and then a little of all three.
constexpr Tint Ham6_tints[] = {{1, 16},  {2, 16},  {3, 16},  {4, 16},  {5, 16},  {6, 16},  {7, 16}, {1, -16},
                               {2, -16}, {3, -16}, {4, -16}, {5, -16}, {6, -16}, {7, -16}, {7, 8}};

Rgb Tinted(Rgb rgb, Tint tint)
{
    const auto change = [&](int component, Component_flag flag) {
        return tint.components & flag ? std::clamp(component + tint.amount, 0, Max_component) : component;
    };
    return Make_rgb(change(rgb.red, Red), change(rgb.green, Green), change(rgb.blue, Blue));
}

void Add_tinted_blocks(Palette& palette, int block_size, std::span<const Tint> tints)
{
    for (int color = block_size; color < Color_count; ++color) {
        // With blocks of 16, colour 37 is colour 5 changed by `tints[1]`, which raises green by
        // 16. There must be a tint for each block after the first.
        palette[color] = Tinted(palette[color % block_size], tints[color / block_size - 1]);
    }
}

void Add_half_bright_block(Palette& palette)
{
    constexpr int block_size = 32;
    std::ranges::transform(std::span(palette).first(block_size), &palette[block_size],
                           [](Rgb rgb) { return Make_rgb(rgb.red / 2, rgb.green / 2, rgb.blue / 2); });
}

}  // namespace

void Expand_HAM_palette(Palette& palette, Amiga_mode mode)
{
    if (mode == Amiga_mode::Plain) return;
    Palette_components_to_6bit(palette);
    if (mode == Amiga_mode::Half_brite) Add_half_bright_block(palette);
    if (mode == Amiga_mode::Ham6) Add_tinted_blocks(palette, 16, Ham6_tints);
    if (mode == Amiga_mode::Ham8) Add_tinted_blocks(palette, 64, Ham8_tints);
    Palette_components_to_8bit(palette);
}

Ham_decoder::Ham_decoder(const Palette& palette, Amiga_mode mode)
    : palette_(palette), value_bits_(mode == Amiga_mode::Ham6 ? 4 : 6), nearest_(1 << 3 * Component_bits)
{
    Palette_components_to_6bit(palette_);
}

void Ham_decoder::decode(std::span<Color> row)
{
    // By the top two bits of a code; 0 takes a colour of the palette.
    constexpr std::uint8_t Rgb::*modified[] = {nullptr, &Rgb::blue, &Rgb::red, &Rgb::green};
    Rgb held = palette_[0];
    for (Color& pixel : row) {
        // A code may have no more than `value_bits_` + 2 bits, or `control` would run past the end
        // of `modified`.
        const int control = pixel >> value_bits_;
        if (control == 0) {
            held = palette_[pixel];
        } else {
            // In Ham6, code 0x25 has control 2 and value 5, so red becomes 5 << 2 = 20; the mask
            // drops the control bits. `held` keeps this exact colour instead of the nearest one,
            // so that errors do not add up along the row.
            held.*modified[control] = pixel << (Component_bits - value_bits_) & Max_component;
            pixel = nearest(held);
        }
    }
}

Color Ham_decoder::nearest(Rgb rgb)
{
    // The components form an 18-bit index: red 1, green 2, blue 3 gives 4096 + 128 + 3 = 4227.
    // Stored answers stay valid because `palette_` keeps its colours after construction.
    std::optional<Color>& known = nearest_[(rgb.red << Component_bits | rgb.green) << Component_bits | rgb.blue];
    if (!known) known = Closest_color_in(palette_, rgb);
    return *known;
}
