#pragma once

#include <functional>
#include <string>

/// Adds a dropdown for each bookmark of the settings to the file selector. Its menu sets it to
/// `Main_current_directory`, renames it or clears it; a plain click on one that is set calls `visit`.
void Add_bookmark_buttons(const std::function<void(const std::string& directory)>& visit);
