#pragma once

#include "files/format.h"
#include "files/formats/writing.h"

#include <algorithm>

// Palettes whose components run from 0 to 63 in the file.

/// Overwrites the first `count` entries.
inline void Read_6bit_palette(File_reader& file, Palette& palette, int count = Color_count)
{
    Palette stored{};
    file.read(std::span(stored).first(count));
    Palette_components_to_8bit(stored);
    std::copy_n(stored.begin(), count, palette.begin());
}

inline void Write_6bit_palette(std::FILE* file, Palette palette)
{
    Palette_components_to_6bit(palette);
    Put_bytes(file, palette);
}
