/*
 * Flattens the visible layers of the main and spare pictures into composites, and keeps a depth
 * buffer for the main one. Layers are laid from the lowest visible one up, each hiding what is
 * below except where it has the transparent colour. The main composite, its backup and the depth
 * buffer share one size, and raw pointers into the first two must be set again whenever their
 * storage may have moved. A change ends by copying the composite to the backup, which then serves
 * as the state before the next change.
 */
#include "core/picture/compositing.h"

#include "core/settings/config.h"

#include <algorithm>
#include <bit>
#include <utility>

Image_buffer Main_visible_image, Spare_visible_image;
Image_buffer Main_visible_image_backup;
Image_buffer Main_visible_image_depth_buffer;

Color* Main_screen = nullptr;
Color* Screen_backup = nullptr;
const Color* FX_feedback_screen = nullptr;

// Starts as a function that does nothing, so it can be called before anything is hooked in.
void (*Modification_finished_hook)() = [] {};

namespace {

constexpr std::array Main_buffers{&Main_visible_image, &Main_visible_image_backup, &Main_visible_image_depth_buffer};

void Point_screens_at_visible_buffers()
{
    Main_screen = Main_visible_image.pixels.data();
    Screen_backup = Main_visible_image_backup.pixels.data();
}

// The size fields are set last, so if `resize` throws, the buffer still describes its old pixels.
// Pixels keep their place in memory, not their coordinates, so a new width scrambles the image
// until it is recomposed.
void Reshape(Image_buffer& buffer, Size size)
{
    buffer.pixels.resize(size.area());
    buffer.pixels.shrink_to_fit();
    buffer.width = size.width;
    buffer.height = size.height;
}

/// Calls `bottom` with the lowest visible layer of the page, then `above` with each of the others, going up.
void For_each_visible_layer(const Picture_page& page, Layer_mask visible, auto&& bottom, auto&& above)
{
    // An empty mask gives the bit width of the mask, and bits above the top layer give an index
    // past it; in both cases nothing is called. For 0b0110, `bottom` gets 1 and `above` gets 2.
    const int lowest = std::countr_zero(visible);
    if (lowest >= page.layer_count()) return;

    bottom(lowest);
    for (int i = lowest + 1; i < page.layer_count(); ++i) {
        if (visible & Layer_bit(i)) above(i);
    }
}

void Compose(const Picture_page& page, Layer_mask visible, Image_buffer& composite)
{
    // The lowest layer is copied whole, transparent colour included, so every pixel of the
    // composite is overwritten and nothing old shows through.
    For_each_visible_layer(
        page, visible, [&](int i) { std::copy_n(page.layer(i).pixels, page.size().area(), composite.pixels.data()); },
        [&](int i) { Overlay_block(page.layer(i), composite.view(), page.transparent_color); });
}

void Raise_depth_where_opaque(const Picture_page& page, int layer)
{
    const Color transparent = page.transparent_color;
    const auto index = static_cast<Color>(layer);
    auto& depths = Main_visible_image_depth_buffer.pixels;
    std::transform(depths.begin(), depths.end(), page.layer(layer).pixels, depths.begin(),
                   [=](Color depth, Color pixel) { return pixel == transparent ? depth : index; });
}

/// Lays a layer over the composite, and where it is opaque raises the depth to at least `depth`, in one pass.
void Overlay_with_depth(Const_block_view layer, Color transparent, Color depth)
{
    Color* const composite = Main_screen;
    Color* const depths = Main_visible_image_depth_buffer.pixels.data();
    for (std::size_t i = 0, count = layer.size().area(); i < count; ++i) {
        const Color pixel = layer.pixels[i];
        // A mask instead of a branch: 0xFF cancels `pixel` in the XOR below and leaves the
        // composite as it was, while 0 leaves `pixel` itself. The same mask turns the depth to 0,
        // which cannot raise anything.
        const Color clear = pixel == transparent ? 0xFF : 0;
        composite[i] = pixel ^ ((pixel ^ composite[i]) & clear);
        depths[i] = std::max<Color>(depths[i], depth & ~clear);
    }
}

void Start_depth_at(int layer)
{
    std::ranges::fill(Main_visible_image_depth_buffer.pixels, static_cast<Color>(layer));
}

}  // namespace

void Rebuild_main_visible_image()
{
    const Picture_page& page = Main_page();
    For_each_visible_layer(
        page, Main_layers_visible,
        [&](int i) {
            std::copy_n(page.layer(i).pixels, page.size().area(), Main_screen);
            // The lowest layer sets the depth everywhere, even where it is transparent or is
            // itself the current layer.
            Start_depth_at(i);
        },
        [&](int i) { Overlay_with_depth(page.layer(i), page.transparent_color, i == Main_current_layer ? 0 : i); });
    // Passing 0 for the current layer draws it without raising the depth, which must tell only of
    // the other layers.
    Point_feedback_screen(Config.FX_feedback);
}

void Rebuild_spare_visible_image()
{
    Compose(Spare_page(), Spare_layers_visible, Spare_visible_image);
}

void Rebuild_depth_buffer()
{
    // Layers come in rising order, so the last opaque one to write its index is the topmost. This
    // must give the same depths as `Rebuild_main_visible_image`.
    For_each_visible_layer(Main_page(), Main_layers_visible, Start_depth_at, [](int i) {
        if (i != Main_current_layer) Raise_depth_where_opaque(Main_page(), i);
    });
    Point_feedback_screen(Config.FX_feedback);
}

void Refresh_visible_from_current_layer()
{
    // Going by the depth buffer would give the same pixels, but with a look-up for each of them.
    Compose(Main_page(), Main_layers_visible, Main_visible_image);
}

void Point_feedback_screen(bool feedback)
{
    const Picture_page& before = Main_backups.older();
    // The older page may have fewer layers or another size, and then its pixels cannot be indexed
    // like the current ones; the current page is used instead.
    const bool comparable = Main_current_layer < before.layer_count() && before.size() == Main_page().size();
    FX_feedback_screen = (feedback || !comparable ? Main_page() : before).layer(Main_current_layer).pixels;
}

void Reserve_main_visible_buffers(Size size)
{
    for (Image_buffer* buffer : Main_buffers) {
        buffer->pixels.reserve(size.area());
        // Done after each buffer rather than once at the end: `reserve` may move the pixels, and
        // if a later one throws, the pointers must already be right.
        Point_screens_at_visible_buffers();
    }
}

void Resize_main_visible_buffers(Size size)
{
    // All memory is obtained before any buffer is reshaped, so a failure cannot leave the three
    // with different sizes.
    Reserve_main_visible_buffers(size);
    for (Image_buffer* buffer : Main_buffers) Reshape(*buffer, size);
    Point_screens_at_visible_buffers();
}

void Resize_spare_visible_image(Size size)
{
    Reshape(Spare_visible_image, size);
}

void Swap_visible_images()
{
    std::swap(Main_visible_image, Spare_visible_image);
    Spare_visible_image.pixels.shrink_to_fit();
    // The composite keeps its size and pixels here; the call fits the backup and depth buffers to
    // it and moves the screen pointers to the swapped storage. It must come before the copy into
    // the backup.
    Resize_main_visible_buffers(Main_visible_image.size());
    std::ranges::copy(Main_visible_image.pixels, Screen_backup);
    Rebuild_depth_buffer();
}

void Finish_modification()
{
    std::ranges::copy(Main_visible_image.pixels, Screen_backup);
    Point_feedback_screen(Config.FX_feedback);
    // Counted before the hook runs, so the hook sees a number that includes this change.
    ++Main_edits_since_safety_backup;
    Modification_finished_hook();
}
