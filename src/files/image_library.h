#pragma once

#include "files/format.h"

#include <string>

// SDL_image reads what none of our own formats does.

/// Whether the file's signature, or its extension where the format has no telling one, speaks for the library.
bool Belongs_to_image_library(const std::string& path);

/// Throws as the loader of a format does.
void Load_with_image_library(Load_save_context& context, File_reader& file);
