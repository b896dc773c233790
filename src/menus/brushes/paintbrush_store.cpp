/*
 * Moves the current paintbrush or brush into and out of two stores, the presets in `Paintbrush`
 * and the slots in `Brush_container`. Sprite shapes travel as a small pattern of cells with a
 * size; brushes in the container also carry their pixels, palette and colour map. Storing copies
 * the drawing globals into an entry, and restoring rebuilds those globals before
 * `Select_paintbrush_shape` makes the shape current. The fixed sample size decides how much of a
 * large shape an entry can hold, so nearly every path asks whether the size fits.
 */
#include "menus/brushes/paintbrush_store.h"

#include "core/error.h"
#include "core/picture/pictures.h"
#include "draw/brush.h"
#include "draw/paintbrush_choice.h"

#include <algorithm>

namespace {

using Kind = Paintbrush_kind;

/// As much of that size as a sample holds.
Rect Sample_area(Size size)
{
    // Each side is clipped by itself, so a wide but low shape loses columns and no rows.
    return Intersection(Rect_at({}, size), Rect_at({}, Paintbrush_sample_size));
}

bool Fits_in_sample(Size size)
{
    return Fits_in(size, Paintbrush_sample_size);
}

Paintbrush_preset Brush_as_preset()
{
    const Size size = Sample_area(Brush.size()).size();
    // The handle shrinks in the ratio of the sides: at x 20 of a brush 40 wide that is cut to 16
    // columns, it lands at 16 * 20 / 40 = 8.
    Paintbrush_preset preset{
        .shape = Kind::Custom,
        .size = size,
        .handle = {size.width * Brush_offset_X / Brush_width, size.height * Brush_offset_Y / Brush_height}};
    for (int y = 0; y < size.height; ++y) {
        // Just the silhouette survives: a cell is set wherever the pixel differs from the back
        // colour.
        for (int x = 0; x < size.width; ++x) preset.sprite.at(x, y) = Brush.at(x, y) != Back_color;
    }
    return preset;
}

// Leaves the slot's palette and colour map alone, since a slot with a sprite shape is read back
// through shape, size and thumbnail.
void Store_sprite(Brush_container_slot& slot, Paintbrush_preset preset)
{
    slot.shape = preset.shape;
    slot.size = preset.size;
    slot.thumbnail = std::move(preset.sprite);
}

// The caller must have filled `slot.pixels` already, as the size is taken from the brush but the
// thumbnail from those pixels.
void Store_pixels(Brush_container_slot& slot)
{
    slot.shape = Paintbrush_shape;
    slot.size = Brush.size();
    slot.palette = Brush_original_palette;
    slot.colormap = Brush_colormap;
    // A small brush sits unscaled in the top-left corner, while a large one is squeezed into the
    // whole thumbnail. `Thumbnail_of` relies on that difference.
    if (Fits_in_sample(slot.size)) {
        Copy_block_between_buffers(slot.pixels.view(), slot.thumbnail.view());
    } else {
        Stretch_block(slot.pixels.view(), slot.thumbnail.view());
    }
}

/// A shape that is larger than its sample is built afresh.
void Restore_sprite(Kind shape, Size size, const Image_buffer& sample)
{
    // The resize is given no shape, so the shape has to be set first. The stored cells can go in
    // only after the resize has made room for them.
    Paintbrush_shape = shape;
    Resize_paintbrush_shape(size);
    if (Fits_in_sample(size)) Copy_block_between_buffers(sample.view(), Paintbrush_cells());
}

void Restore_pixels(const Brush_container_slot& slot)
{
    const auto copy = [&](Block_view pixels) { Copy_block_between_buffers(slot.pixels.view(), pixels); };
    // When the allocation fails, the palette and colour map of the current brush stay. Remapping
    // comes last, once pixels, palette and map all belong to the stored brush.
    if (!Realloc_brush(slot.size, 0, copy)) return;
    Brush_original_palette = slot.palette;
    Brush_colormap = slot.colormap;
    Remap_brush();
}

}  // namespace

bool Copy_paintbrush_to_preset(int preset)
{
    const bool is_brush = Is_brush_shape(Paintbrush_shape);
    if (!is_brush && !Is_sprite_shape(Paintbrush_shape)) return false;
    Paintbrush[preset] = is_brush ? Brush_as_preset() : Paintbrush_as_preset();
    return true;
}

void Restore_paintbrush_preset(int preset)
{
    const Paintbrush_preset& stored = Paintbrush[preset];
    Restore_sprite(stored.shape, stored.size, stored.sprite);
    // The stored handle is taken together with the stored cells; a larger shape keeps the handle
    // it has after the resize.
    if (Fits_in_sample(stored.size)) {
        Paintbrush_offset_X = stored.handle.x;
        Paintbrush_offset_Y = stored.handle.y;
    }
    Select_paintbrush_shape(stored.shape);
}

bool Paintbrush_matches_preset(int preset)
{
    const Paintbrush_preset& stored = Paintbrush[preset];
    if (stored.shape != Paintbrush_shape || stored.size != Paintbrush_cells().size()) return false;
    // Shape and size settle the matter for a built-in shape. A custom one is compared cell by
    // cell, within the part that the preset holds.
    if (stored.shape != Kind::Custom) return true;

    const Rect area = Sample_area(stored.size);
    return Image_buffer(stored.sprite.view().part(area)) == Image_buffer(Paintbrush_cells().part(area));
}

void Store_brush(int slot)
{
    // Emptying the slot first means that each path that stores nothing leaves it empty. It also
    // gives the old pixels up before memory is asked for the new ones.
    Brush_container_slot& stored = Brush_container[slot];
    stored.shape = Kind::Empty_slot;
    stored.pixels = {};

    if (Is_sprite_shape(Paintbrush_shape)) {
        Store_sprite(stored, Paintbrush_as_preset());
    } else if (Paintbrush_shape == Kind::Mono_brush && Fits_in_sample(Brush.size())) {
        // `Brush_as_preset` labels the result `Custom`, so it comes back through `Restore_sprite`,
        // without its colours.
        Store_sprite(stored, Brush_as_preset());
    } else if (Is_brush_shape(Paintbrush_shape)) {
        if (Fits_in_memory_or_flash([&] { stored.pixels = Image_buffer(Brush_original_pixels); })) Store_pixels(stored);
    }
}

bool Restore_brush_container_slot(int slot)
{
    const Brush_container_slot& stored = Brush_container[slot];
    if (stored.shape == Kind::Empty_slot) return false;

    if (Is_brush_shape(stored.shape)) {
        Restore_pixels(stored);
    } else {
        Restore_sprite(stored.shape, Size_for_shape(stored.shape, stored.size), stored.thumbnail);
    }
    Select_paintbrush_shape(stored.shape);
    return true;
}

Const_block_view Thumbnail_of(const Brush_container_slot& slot)
{
    // A squeezed brush fills the whole thumbnail, whatever its own proportions; anything else
    // takes up its own size, cut to the sample.
    const bool stretched = Is_brush_shape(slot.shape) && !Fits_in_sample(slot.size);
    return slot.thumbnail.view().part(Sample_area(stretched ? Paintbrush_sample_size : slot.size));
}

void Choose_built_in_shape(Paintbrush_kind shape)
{
    // The longer side counts: 4 by 7 gives 7. A shape with a middle pixel needs an odd side, so 8
    // becomes 9.
    int side = std::max(Paintbrush_width, Paintbrush_height);
    if (side == 1) side = 3;  // Every shape is the same dot at size 1.
    if (Has_middle_pixel(shape)) side |= 1;

    Paintbrush_shape = shape;
    Resize_paintbrush_shape(Size_for_shape(shape, {side, side}));
    Select_paintbrush_shape(shape);
}
