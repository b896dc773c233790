/*
 * Carries out operations that touch a whole picture: bringing brush colours into the palette,
 * fitting the spare picture to the main palette, and resizing. The first two count which colours
 * are in use, so that only those are copied or matched. Each ends by recomposing what is shown,
 * after the palette or the layers have changed.
 */
#include "draw/picture_operations.h"

#include "core/color/matching.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "draw/brush.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/window/message_boxes.h"

#include <algorithm>

namespace {

// The first pass drops colours the palette already has and reserves their entries; the second puts
// the others into free entries, from 0 upwards.
void Add_brush_colors_to_palette()
{
    Color_counts wanted{};
    Tally_colors(Brush_original_pixels.view(), wanted);
    Color_counts taken{};
    Tally_colors_in_all_layers(taken);

    // An entry that already has one of the brush's colours must not be overwritten by another.
    for (int color = 0; color < Color_count; ++color) {
        if (wanted[color] == 0) continue;
        const auto* const match = std::ranges::find(Main_palette, Brush_original_palette[color]);
        if (match == Main_palette.end()) continue;
        taken[match - Main_palette.begin()] = 1;
        wanted[color] = 0;
    }

    int entry = 0;
    for (int color = 0; color < Color_count; ++color) {
        if (wanted[color] == 0) continue;
        while (entry < Color_count && taken[entry] != 0) ++entry;
        // With no free entry left, the remaining brush colours are left out.
        if (entry == Color_count) return;
        Main_palette[entry++] = Brush_original_palette[color];
    }
}

}  // namespace

void Import_brush_colors()
{
    if (!Backup_layers(No_layers)) return;

    const Cursor_lifted lifted;
    Add_brush_colors_to_palette();
    // Needs the new entries to be in the palette already.
    Recolorize_brush();
    Redraw_in_main_palette();
    Finish_modification();
}

void Match_spare_page_colors()
{
    Picture_page& page = Spare_page();
    Color_counts counts{};
    // Counted even if no pixel has it, since the transparent colour itself goes through the table
    // below.
    counts[page.transparent_color] = 1;
    for (int i = 0; i < page.layer_count(); ++i) Tally_colors(page.layer(i), counts);

    Color_table table{};
    for (int color = 0; color < Color_count; ++color) {
        // Unused colours keep 0 in the table, which no pixel of the page looks up.
        if (counts[color] != 0) table[color] = Closest_color_perceptual(Spare_palette[color]);
    }

    for (int i = 0; i < page.layer_count(); ++i) Remap_block_through_table(table, page.layer(i), page.layer(i));
    page.transparent_color = table[page.transparent_color];
    Rebuild_spare_visible_image();
}

bool Resize_picture_keep_content(Size size)
{
    if (!Backup_with_new_dimensions(size)) {
        Warn_not_enough_memory();
        return false;
    }

    Main_image_is_modified = true;
    // The new page gets its pixels from the previous one before the visible image is composed from
    // them.
    Copy_layers_from_older_page();
    Rebuild_main_visible_image();
    return true;
}
