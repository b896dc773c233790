/*
 * Carries out undo, redo, page deletion, clearing and the exchange of main and spare. Each action
 * lifts the cursor until it returns, changes the picture, brings the screen up to date and
 * releases a menu button. Actions that can bring up another page end in Show_other_page, while
 * clearing redraws just the picture area.
 */
#include "menus/page_buttons.h"

#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

namespace {

/// Follows a change to another page, whose palette, size and view may all differ.
void Show_other_page(Menu_button_id button)
{
    Show_palette(Main_palette);
    Redraw_picture_area();
    Release_menu_button(button);
    Refresh_magnifier_button();
    Draw_menu();
}

void Clear_layer(Color color)
{
    const Cursor_lifted lifted;
    // The undo step is taken while the old pixels are still there. If that fails, the layer stays
    // as it is and only the button is released.
    if (Backup_current_layer()) {
        Clear_current_layer_with_stencil(color);
        Rebuild_main_visible_image();
        Finish_modification();
        Redraw_picture_area();
    }
    Release_menu_button(Menu_button_id::Clear);
}

}  // namespace

void Button_Undo()
{
    const Cursor_lifted lifted;
    Go_back_in_history();
    Show_other_page(Menu_button_id::Undo);
}

void Button_Redo()
{
    const Cursor_lifted lifted;
    Go_forward_in_history();
    Show_other_page(Menu_button_id::Undo);
}

void Button_Kill()
{
    const Cursor_lifted lifted;
    if (Main_backups.page_count() == 1) {
        Show_warning("You can't delete the last page.");
    } else if (Ask_confirmation("Delete the current page?")) {
        Delete_current_history_page();
        Show_other_page(Menu_button_id::Kill);
    }
    // Needed after the warning or a refusal, which do not reach Show_other_page.
    Release_menu_button(Menu_button_id::Kill);
}

void Button_Clear()
{
    Clear_layer(Main_page().transparent_color);
}

void Button_Clear_with_backcolor()
{
    Clear_layer(Back_color);
}

void Button_Page()
{
    const Cursor_lifted lifted;
    // Comes before the exchange, so that the spare picture arrives with the view now in use.
    if (Config.Sync_views) Copy_view_settings_to_spare();
    // Without an exchange of pictures the views must not be swapped either.
    if (!Swap_main_and_spare()) return Release_menu_button(Menu_button_id::Page);

    Swap_views();
    Rebuild_depth_buffer();
    Finish_modification();
    Show_other_page(Menu_button_id::Page);
}
