#pragma once

#include "core/picture/page.h"
#include "screen/skin.h"

#include <memory>
#include <string>

/// Load a file of the skins folder. Null, with the reason in `Gui_loading_error_message`, when that fails.
/// `gradients`, when given, receives the colour ranges that the skin's file holds.
std::unique_ptr<Interface_graphics> Load_gui_skin(const std::string& file_name, Gradient_table* gradients = nullptr);
std::unique_ptr<Gui_font> Load_gui_font(const std::string& file_name);
