#pragma once

#include "core/surface.h"
#include "files/format.h"

#include <string>

// SDL_image reads what none of our own formats does.

/// Whether the file's signature, or its extension where the format has no telling one, speaks for the library.
bool Belongs_to_image_library(const std::string& path);

/// Thrown by `Load_with_image_library` for a file in which the library finds no picture. Unlike the failure of a
/// format, that is worth no word: the file selector comes across such files every day.
struct No_picture_found {};

/// Throws as the loader of a format does, also for a picture whose pixels the library hands back in a form that we
/// cannot read. Reads through `file`; the name of the context only tells the library what to expect.
void Load_with_image_library(Load_save_context& context, File_reader& file);

/// The library's own surface of a file, as it gives it: null when it finds no picture there, and when the file would
/// lead it astray, as `Load_with_image_library` refuses it. Reads through a `File_reader`.
Surface Load_image_library_surface(const std::string& path);
