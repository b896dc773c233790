#pragma once

#include "files/context.h"

enum class File_purpose { Load, Save };

/// Lets the user choose a file for a page or a brush, and tells whether one was taken. Only then does the context
/// change: it gets the name and the directory, and for a save the format and the comment. The directory, the format
/// and the place that were browsed to are remembered in either case. Leaves the mouse cursor as it found it.
[[nodiscard]] bool Button_Load_or_Save(File_purpose purpose, Load_save_context& context);
