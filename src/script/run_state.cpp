/*
 * Defines the flags and brush backup of a run; the palette flag is cleared as it is read, so
 * repeated calls draw once.
 */
#include "script/run_state.h"

#include "core/picture/pictures.h"
#include "screen/cursor.h"
#include "screen/menu/bars.h"
#include "screen/menu_colors.h"

#include <utility>

bool Script_palette_changed = false;
bool Script_brush_changed = false;
Image_buffer Script_brush_backup;

void Apply_script_palette_changes()
{
    if (!std::exchange(Script_palette_changed, false)) return;

    const Cursor_lifted lifted;
    Show_palette(Main_palette);
    Draw_menu();
}
