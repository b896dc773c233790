#pragma once

// How the cursor moves in the file selector's list of `count` entries. It is kept in `Main_fileselector_position` and
// `Main_fileselector_offset`, and nothing here draws.

constexpr int File_list_lines = 10;

/// The index of the entry under the cursor.
int List_cursor_entry();

/// Puts the cursor on the nearest entry that there is, scrolling no further than it takes.
void Move_list_cursor(int entry, int count);

/// The same, with the entry as near to the middle of the list as its ends allow.
void Place_list_cursor(int entry, int count);

/// Go to the top or the bottom line; from there, they scroll by `step` entries.
void List_page_up(int step);
void List_page_down(int step, int count);
