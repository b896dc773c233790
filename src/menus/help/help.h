#pragma once

#include "core/input/menu_button_id.h"

#include <string_view>

/// A place in the help: the chapter of a menu button, at one of its titles or else at its top.
struct Help_topic {
    Menu_button_id button;
    std::string_view title = {};
};

/// Stands for a button in the topics of the chapter that details the settings.
constexpr auto Detailed_settings_chapter = static_cast<Menu_button_id>(Menu_button_count);

/// Shows the help until the user closes it, and leaves the mouse cursor as it found it.
void Open_help_window(Help_topic topic);

/// Opens the help where it was left or, for a key that is pressed over a menu button, on that button.
void Button_Help();
