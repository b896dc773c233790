/*
 * Offers five ways to copy from the main picture to the spare one. A button merely records its
 * copy function; the function runs after the dialog has ended. Every copy asks for a backup of the
 * spare before changing it and gives up when that fails, with all layers backed up where pixels
 * change and none where only the palette does.
 */
#include "menus/copy_page_window.h"

#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/pictures.h"
#include "draw/picture_operations.h"
#include "menus/dialog.h"
#include "menus/effects/color_tag_window.h"
#include "screen/cursor.h"
#include "screen/menu/buttons.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

namespace {

/// The spare picture takes the main one's size and current layer. Its other layers keep what fits.
void Copy_current_layer()
{
    if (!Backup_and_resize_the_spare(Main_image_size())) return Warn_not_enough_memory();

    for (int layer = 0; layer < Spare_page().layer_count(); ++layer) {
        // After the resize the earlier content is read from the backup. The main picture's current
        // layer replaces the spare's current one, even if their numbers differ.
        const Block_view source = layer == Spare_current_layer ? Current_layer() : Spare_backups.older().layer(layer);
        Copy_block_between_buffers(source, Spare_page().layer(layer));
    }
    Copy_view_settings_to_spare();
    Rebuild_spare_visible_image();
}

void Copy_pixels_and_palette()
{
    if (!Backup_the_spare(All_layers)) return;
    Copy_current_layer();
    Spare_palette = Main_palette;
}

void Copy_pixels()
{
    if (Backup_the_spare(All_layers)) Copy_current_layer();
}

void Copy_palette()
{
    if (Backup_the_spare(No_layers)) Spare_palette = Main_palette;
}

void Copy_some_colors()
{
    Color_tags tags;
    // With everything tagged at the start, confirming at once copies the whole palette. The window
    // offers no Cancel, so its answer is not looked at.
    tags.fill(true);
    Run_color_tag_menu({.title = "Tag colors to copy", .cancellable = false}, tags);

    if (!Backup_the_spare(No_layers)) return;
    for (int color = 0; color < Color_count; ++color) {
        if (tags[color]) Spare_palette[color] = Main_palette[color];
    }
}

void Copy_palette_and_remap()
{
    if (!Backup_the_spare(All_layers)) return;
    // The pixels are matched while the spare still has its old palette; once that is overwritten,
    // nothing tells which colours they showed.
    Match_spare_page_colors();
    Spare_palette = Main_palette;
}

struct Copy_mode {
    const char* label;
    // Counted from 1, with 0 for none: 13 is the r of "remap" in "Palette and remap".
    int underlined;
    Key_code shortcut;
    void (*copy)();
};

constexpr Copy_mode Copy_modes[]{
    {"Pixels + palette", 0, SDLK_RETURN, Copy_pixels_and_palette},
    {"Pixels only", 3, 'x', Copy_pixels},
    {"Palette only", 1, 'p', Copy_palette},
    {"Some colors only", 6, 'c', Copy_some_colors},
    {"Palette and remap", 13, 'r', Copy_palette_and_remap},
};

}  // namespace

void Button_Copy_page()
{
    const Cursor_lifted lifted;
    // Stays in place when the user cancels, so the call below needs no test.
    void (*chosen)() = Do_nothing;

    Open_titled_window({168, 137}, "Copy to spare page");
    Rect place{10, 20, 148, 14};
    for (const Copy_mode& mode : Copy_modes) {
        // `mode` refers into the static table, so the captured reference outlives the loop.
        Window_add_button(place, mode.label, mode.underlined, mode.shortcut).action = [&] {
            chosen = mode.copy;
            End_dialog(Dialog_answer::Confirmed);
        };
        place.y += 17;
    }
    Add_cancel_button({44, 114, 80, 14});
    Run_dialog({.help = {Menu_button_id::Page}, .own_shortcut = Button_shortcut(Menu_button_id::Page, Right_button)});

    // Runs with the dialog gone, as a copy may open a window or a warning of its own.
    chosen();
    Release_menu_button(Menu_button_id::Page);
}
