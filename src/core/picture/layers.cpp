/*
 * Adds, removes, merges and recolours layers in the current page of a picture's history. Adding
 * and removing also keep the picture's current layer index and visibility mask in step with the
 * new stacking order. Functions that write pixels do so in place, so the layers they touch must
 * first have been made private by an undo step. Recomposing the visible image is left to the
 * caller.
 */
#include "core/picture/layers.h"

#include "core/error.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"

#include <algorithm>

namespace {

struct Layer_selection {
    int& current;
    Layer_mask& visible;
};

Layer_selection Selection_of(const Page_history& history)
{
    // The history is known by its address, so callers must pass the global itself; any other
    // object counts as the spare.
    if (&history == &Main_backups) return {Main_current_layer, Main_layers_visible};
    return {Spare_current_layer, Spare_layers_visible};
}

constexpr Layer_mask Layers_below(int index)
{
    // Index 3 gives 0b111, and index 0 gives an empty mask.
    return Layer_bit(index) - 1;
}

}  // namespace

bool Add_layer(Page_history& history, int index)
{
    Picture_page& page = history.current();
    if (page.layer_count() >= Max_layers) return false;

    index = std::min(index, page.layer_count());
    const auto insert = [&] {
        page.layers.insert(page.layers.begin() + index, New_layer_buffer(page.size(), page.transparent_color));
    };
    // The selection is touched only after the insertion has succeeded, so a failure leaves it
    // matching the old layers.
    if (!Fits_in_memory_or_flash(insert)) return false;

    const auto [current, visible] = Selection_of(history);
    current = index;
    // Bits from `index` up move one place to make room, and the new layer is shown. Inserting at 2
    // turns 0b1011 into 0b10111.
    visible = (visible & Layers_below(index)) | Layer_bit(index) | (visible & ~Layers_below(index)) << 1;
    return true;
}

bool Take_out_layer(Page_history& history, int index)
{
    Picture_page& page = history.current();
    if (page.layer_count() <= 1) return false;

    index = std::min(index, page.layer_count() - 1);
    // Drops only this page's hold on the buffer; an older page that shares the layer keeps it.
    page.layers.erase(page.layers.begin() + index);

    const auto [current, visible] = Selection_of(history);
    if (current >= index && current > 0) --current;
    visible = (visible & Layers_below(index)) | Layer_bit(current) | (visible & ~Layers_below(index)) >> 1;
    return true;
}

void Merge_layer_down()
{
    const Picture_page& page = Main_page();
    // Writes into the layer below, so the current layer must not be the lowest.
    Overlay_block(Current_layer(), page.layer(Main_current_layer - 1), page.transparent_color);
    Take_out_layer(Main_backups, Main_current_layer);
}

void Copy_layers_from_older_page()
{
    for (int i = 0; i < Main_page().layer_count(); ++i) {
        // The older page must have at least as many layers as this one; differing sizes are
        // clipped by the copy.
        Copy_block_between_buffers(Main_backups.older().layer(i), Main_page().layer(i));
    }
}

void Clamp_current_layer()
{
    if (Main_current_layer < Main_page().layer_count()) return;
    Main_current_layer = Main_page().layer_count() - 1;
    // The layer that becomes current may have been hidden, so it is made visible.
    Main_layers_visible |= Layer_bit(Main_current_layer);
}

void Clear_current_layer_to(Color color)
{
    Fill_block(Current_layer(), color);
}

void Clear_current_layer_with_stencil(Color color)
{
    if (Stencil_mode && Config.Clear_with_stencil) {
        Replace_untagged_colors_in_layer(color, Stencil);
    } else {
        Clear_current_layer_to(color);
    }
}

void Replace_untagged_colors_in_layer(Color color, const Color_tags& tags)
{
    Color_table table = Identity_table();
    // In the identity table each entry equals its index, so testing the value tests the colour.
    // With only 3 tagged and `color` 7, 3 stays 3 and 5 becomes 7.
    std::ranges::replace_if(
        table, [&](Color old) { return !tags[old]; }, color);
    Remap_block_through_table(table, Current_layer(), Current_layer());
}

int Tally_colors_in_all_layers(Color_counts& counts)
{
    // Counting starts afresh, and hidden layers are included.
    counts = {};
    for (const auto& layer : Main_page().layers) Tally_colors(layer->view(), counts);
    return Number_of_used_colors(counts);
}
