#pragma once

/// Edits the eight shades and chooses one. Tells whether the user confirmed; if not, nothing changes.
bool Run_shade_window();

/// The same, and OK also switches the shade mode on.
void Open_shade_menu();
