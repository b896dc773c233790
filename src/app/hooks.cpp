/*
 * Wires a red flash to errors, a view reset to resized pictures and a safety backup to finished
 * modifications, and sets up the tool preview.
 */
#include "app/hooks.h"

#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "draw/tool_preview.h"
#include "files/safety_backups.h"
#include "screen/color_cycling.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/view.h"
#include "screen/window/events.h"

namespace {

constexpr int Flash_hundredths = 50;

void Flash_screen_red()
{
    // Noted before the wait, which may change it.
    const bool cursor_was_drawn = Cursor_is_drawn;
    const Scoped_value no_cycling(Allow_colorcycling, false);  // Its next step would end the flash.
    // A changed copy: `Main_palette` itself stays as it was, to be sent again after the wait.
    Palette reddened = Main_palette;
    for (Rgb& entry : reddened) entry.red = 255;
    Send_palette_to_screen(reddened);
    Wait_ticks_or_mouse_change(Flash_hundredths);
    Send_palette_to_screen(Main_palette);
    // The wait draws the cursor if the pointer moves.
    if (!cursor_was_drawn) Erase_mouse_cursor();
}

}  // namespace

void Install_hooks()
{
    Error_flash_hook = Flash_screen_red;
    Picture_resized_hook = Reset_view;
    Modification_finished_hook = Take_safety_backup;
    Install_tool_preview();
}
