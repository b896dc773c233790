/*
 * Shows a window with the program's name and credits, and holds the program there until a key or a
 * mouse button is pressed.
 */
#include "menus/help/banner.h"

#include "core/text.h"
#include "core/version.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/drawing.h"
#include "screen/window/window.h"

void Show_startup_banner()
{
    Open_titled_window({260, 172}, Format("Quoril version %s", Program_version));
    Window_draw_sunken_frame({10, 20, 239, 62});
    Window_fill_rectangle({11, 21, 237, 60}, MC_Black);
    Window_draw_bitmap({14, 23}, Gfx->Logo.view());
    Window_print_label({26, 88}, "Written and illustrated by");
    Window_print({38, 96}, "  the Quoril authors");
    Window_print_label({26, 112}, "Made for pixel art on both");
    Window_print({78, 120}, "Caanoo and Wiz");
    Window_print_label({18, 136}, "Touch the screen to begin...");

    Draw_mouse_cursor();
    // Polls before the first test, so a key or button left over from earlier input is not what
    // ends the wait.
    do {
        Poll_input();
    } while (Key == No_key && Mouse_K == No_button);
    // Without this, the press that ends the banner could also act on what lies beneath it.
    Wait_mouse_release();

    Close_top_window();
    Draw_mouse_cursor();
}
