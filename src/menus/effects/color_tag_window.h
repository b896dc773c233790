#pragma once

#include "core/color/palette.h"
#include "core/input/shortcut_id.h"

#include <string_view>

/// One use of the window in which colours are tagged.
struct Color_tag_menu {
    std::string_view title;
    std::string_view help_title = {};  ///< In the chapter of the effects; empty for its top.
    Shortcut_id own_shortcut = Shortcut_id::None;
    bool* mode = nullptr;  ///< The drawing mode that OK switches on, if any.
    bool cancellable = true;
};

/// Tells whether the user confirmed; if not, the tags stay as they are.
bool Run_color_tag_menu(const Color_tag_menu& menu, Color_tags& tags);

/// Tag the colours that the mode protects. OK also switches it on.
void Open_mask_menu();
void Open_stencil_menu();

/// Tags the colours that the searches for a nearest colour skip.
void Open_exclude_colors_menu();
