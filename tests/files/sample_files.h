#pragma once

#include "files/load_save.h"
#include "support/images.h"
#include "support/scratch_directory.h"

// Files for tests that need no screen.

/// Runs and speckles of the first `colors` colours, each of which occurs if the picture is large enough.
Image_buffer Sample_image(Size size, int colors);

/// 256 different colours. The first 16 use only the top three bits of each component, which every format keeps.
Palette Sample_palette();

/// The context of a picture of one layer with the sample palette. It looks at the image, and must not outlive it.
Load_save_context Context_for_saving(const std::string& path, File_format format, const Image_buffer& image);

struct Loaded_file : Load_save_context {
    File_error error = File_error::Failed;

    const Image_buffer& image() const { return loaded_layers.at(0); }
};

/// Loads a file as a single image, whatever its format.
Loaded_file Load_file(const std::string& path, const Palette& palette_before = {});
Loaded_file Load_bytes(const Bytes& bytes, const Palette& palette_before = {});

/// The colour of each pixel, row after row.
std::vector<Rgb> Colors_of(const Image_buffer& image, const Palette& palette);
