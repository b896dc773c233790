/*
 * Keeps the brush twice: the original pixels with their palette, and the shown brush, made from
 * them through a colour map. An operation that changes the size builds new original pixels and
 * hands them to `Realloc_brush`, which remaps them and centres the handle; one that keeps the size
 * edits the original pixels in place and must then call `Remap_brush`. Results drawn from the
 * shown brush are already in picture colours, so they also need the main palette and an identity
 * map.
 */
#include "draw/brush.h"

#include "core/color/matching.h"
#include "core/paintbrush.h"
#include "core/picture/pictures.h"
#include "core/settings/effect_settings.h"
#include "draw/pixels.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>

Image_buffer Brush_original_pixels{Size{1, 1}};
Palette Brush_original_palette;
Color_table Brush_colormap = Identity_table();
Image_buffer Brush{Size{1, 1}};
int Brush_offset_X = 0, Brush_offset_Y = 0;
Image_buffer Smear_brush{Size{Max_paintbrush_side, Max_paintbrush_side}};

namespace {

/// Whether a point, which may lie beyond the edges, belongs to the shape of the brush.
bool Is_opaque(Point point)
{
    // The bounds are tested first, so that no pixel is read outside the brush.
    return Brush.view().bounds().contains(point) && Brush.at(point.x, point.y) != Back_color;
}

int Opaque_neighbours(Point point)
{
    constexpr std::array<Point, 4> sides{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return static_cast<int>(std::ranges::count_if(sides, [point](Point side) { return Is_opaque(point + side); }));
}

/// Makes a brush with `margin` more pixels on every side, each of them `color_at(its place in the old brush)`.
void Reshape_brush(int margin, auto&& color_at)
{
    const auto draw = [&](Block_view pixels) {
        for (int y = 0; y < pixels.height; ++y) {
            // A margin of -1 turns 5x4 into 3x2, and the new pixel (0, 0) comes from (1, 1). With
            // a margin of 1 it comes from (-1, -1), so `color_at` must cope with places outside
            // the old brush.
            for (int x = 0; x < pixels.width; ++x) pixels.at(x, y) = color_at(Point{x - margin, y - margin});
        }
    };
    const Size size{Brush_width + 2 * margin, Brush_height + 2 * margin};
    // The new pixels were read through the colour map already. Without the reset they would go
    // through it a second time.
    if (Realloc_brush(size, Back_color, draw)) Give_brush_the_main_palette();
}

void Clear_grabbed_area(Rect area)
{
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) {
            Plot_pixel_in_layer_and_screen(x, y, Back_color, Is_inside_limits(x, y));
        }
    }
    Refresh_screen_area(area);
}

}  // namespace

void Init_brush(Color color)
{
    // One pixel is a valid size, so only a shortage of memory can make this fail.
    if (!Realloc_brush(Image_buffer({1, 1}, color))) Report_error(Error_code::Out_of_memory);
    Give_brush_the_main_palette();
}

bool Realloc_brush(Image_buffer pixels)
{
    const Size size = pixels.size();
    if (!Is_valid_image_size(size)) {
        Report_error();
        return false;
    }

    const Size smear_size{std::max(size.width, Max_paintbrush_side), std::max(size.height, Max_paintbrush_side)};
    Image_buffer shown;
    // Everything that may run out of memory happens here, before the brush is touched. The smear
    // buffer comes last and is replaced only once its successor exists, so a failure leaves the
    // old brush whole.
    const auto allocate = [&] {
        shown = Image_buffer(size);
        if (Smear_brush.size() != smear_size) Smear_brush = Image_buffer(smear_size);
    };
    if (!Fits_in_memory_or_flash(allocate)) return false;

    Brush_original_pixels = std::move(pixels);
    Brush = std::move(shown);
    // The shown pixels have no proper content until this call, which needs both buffers to be of
    // the same size.
    Remap_brush();
    Center_brush_handle();
    return true;
}

void Remap_brush()
{
    Remap_block_through_table(Brush_colormap, Brush_original_pixels.view(), Brush.view());
}

void Center_brush_handle()
{
    Brush_offset_X = Brush_width / 2;
    Brush_offset_Y = Brush_height / 2;
}

void Move_brush_handle_to_corner(Corner corner)
{
    Brush_offset_X = corner == Corner::Top_left || corner == Corner::Bottom_left ? 0 : Brush_width - 1;
    Brush_offset_Y = corner == Corner::Top_left || corner == Corner::Top_right ? 0 : Brush_height - 1;
}

void Give_brush_the_main_palette()
{
    // The pixel values stay the same; only the palette that they refer to changes.
    Brush_original_palette = Main_palette;
    Brush_colormap = Identity_table();
    Remap_brush();
}

void Recolorize_brush()
{
    Color_counts counts{};
    Tally_colors(Brush_original_pixels.view(), counts);

    Brush_colormap = Identity_table();
    for (int color = 0; color < Color_count; ++color) {
        // The back colour keeps mapping to itself, so transparent pixels stay transparent. The
        // search below leaves it out, so that no opaque pixel becomes transparent.
        if (color == Back_color) continue;
        const Rgb original = Brush_original_palette[color];
        // No original pixel looks up this entry.
        if (counts[color] == 0) {
            Brush_colormap[color] = 0;
        } else if (original != Main_palette[color]) {
            Brush_colormap[color] = Closest_color_perceptual_except(original, Back_color);
        }
    }
    Remap_brush();
}

void Grab_brush_rectangle(Point corner, Point opposite, bool clear)
{
    const Block_view layer = Current_layer();
    const Rect area = Intersection(Rect_between(corner, opposite), layer.bounds());
    if (area.empty()) return;

    Tiling_offset_X = Tiling_offset_Y = 0;
    const auto copy = [&](Block_view pixels) { Copy_block_between_buffers(layer.part(area), pixels); };
    // The copy is made before the area is cleared, and a failure returns with the picture
    // unchanged.
    if (!Realloc_brush(area.size(), Back_color, copy)) return;

    if (clear) Clear_grabbed_area(area);
    Brush_original_palette = Main_palette;
    // `Realloc_brush` used the map of the previous brush. As both palettes are now equal, this
    // maps each colour in use to itself.
    Recolorize_brush();
}

void Nibble_brush()
{
    // Taking a pixel off both ends of a side of 2 would leave nothing.
    if (Brush_width <= 2 || Brush_height <= 2) return;
    // A transparent pixel with four opaque neighbours stays transparent, since its own value is
    // returned.
    Reshape_brush(-1, [](Point old) { return Opaque_neighbours(old) == 4 ? Brush.at(old.x, old.y) : Back_color; });
}

void Outline_brush()
{
    Reshape_brush(1, [](Point old) {
        if (Is_opaque(old)) return Brush.at(old.x, old.y);
        // Diagonal neighbours do not count, so a brush of one opaque pixel becomes a plus sign in
        // a square of 3x3.
        return Opaque_neighbours(old) > 0 ? Fore_color : Back_color;
    });
}

void Rotate_90_deg()
{
    // Turns the original pixels rather than the shown ones, so the palette and the colour map
    // remain valid.
    const auto turn = [](Block_view pixels) { Turn_block_anticlockwise(Brush_original_pixels.view(), pixels); };
    static_cast<void>(Realloc_brush({Brush_height, Brush_width}, Back_color, turn));
}

void Rotate_180_deg()
{
    Turn_block_half(Brush_original_pixels.view());
    Remap_brush();
    // For an even side the centre is not symmetric: in a width of 4 the handle is at 2, which the
    // turn would carry to 1.
    Center_brush_handle();
}

void Flip_brush_horizontally()
{
    Mirror_block_horizontally(Brush_original_pixels.view());
    Remap_brush();
}

void Flip_brush_vertically()
{
    Mirror_block_vertically(Brush_original_pixels.view());
    Remap_brush();
}
