#pragma once

#include "core/picture/block.h"

// What the runner shares with the functions that a script calls.

constexpr const char* Out_of_memory_message = "Out of memory!";

extern bool Script_palette_changed;       ///< The screen does not show `Main_palette` yet.
extern bool Script_brush_changed;         ///< Since the run began.
extern Image_buffer Script_brush_backup;  ///< The brush as the run found it; empty outside a run.

/// Brings the screen's palette and the menu up to date with the script's changes, if there are any.
void Apply_script_palette_changes();
