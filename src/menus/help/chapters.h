#pragma once

#include "core/input/shortcut_id.h"
#include "menus/help/help_line.h"

#include <string>
#include <vector>

constexpr int Help_columns = 44;

/// The general chapters. One for each menu button follows them, and then the one that details the settings.
enum General_chapter { About_chapter, License_chapter, Shortcuts_chapter, Credits_chapter, General_chapter_count };
constexpr int Help_chapter_count = General_chapter_count + Menu_button_count + 1;

constexpr int Chapter_of(Menu_button_id button)
{
    return General_chapter_count + Number_of(button);
}

struct Help_line {
    Help_line_type type = Help_line_type::Normal;
    std::string text;
    // Only for a `Key` line, whose text lacks the names of the keys.
    Shortcut_id shortcut = Shortcut_id::None;
    int key_column = 0;  ///< Where they go.
};

using Help_chapter = std::vector<Help_line>;

Help_chapter Read_help_chapter(int chapter);
