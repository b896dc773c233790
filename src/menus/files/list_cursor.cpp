/*
 * Turns cursor moves into a wanted entry and first visible entry, which `Set_list_cursor` limits
 * so that the cursor stays on the list and within the lines shown; an empty list leaves both
 * globals at 0.
 */
#include "menus/files/list_cursor.h"

#include "core/picture/pictures.h"

#include <algorithm>

namespace {

constexpr int Bottom_line = File_list_lines - 1;

void Set_list_cursor(int entry, int first_visible, int count)
{
    entry = std::clamp(entry, 0, std::max(0, count - 1));
    first_visible = std::clamp(first_visible, entry - Bottom_line, entry);
    Main_fileselector_position = std::clamp(first_visible, 0, std::max(0, count - File_list_lines));
    Main_fileselector_offset = entry - Main_fileselector_position;
}

}  // namespace

int List_cursor_entry()
{
    return Main_fileselector_position + Main_fileselector_offset;
}

void Move_list_cursor(int entry, int count)
{
    Set_list_cursor(entry, Main_fileselector_position, count);
}

void Place_list_cursor(int entry, int count)
{
    Set_list_cursor(entry, entry - Bottom_line / 2, count);
}

void List_page_up(int step)
{
    if (Main_fileselector_offset == 0) Main_fileselector_position = std::max(0, Main_fileselector_position - step);
    Main_fileselector_offset = 0;
}

void List_page_down(int step, int count)
{
    const int bottom_entry = Main_fileselector_position + Bottom_line;
    if (Main_fileselector_offset < Bottom_line) return Move_list_cursor(bottom_entry, count);

    // With 30 entries, a step of 9 and the cursor on entry 9 at the bottom, 9 + 9 < 30, so it goes
    // to entry 18 and entry 9 becomes the top line.
    const bool a_page_remains = bottom_entry + Bottom_line < count;
    Move_list_cursor(a_page_remains ? bottom_entry + step : count - 1, count);
}
