#pragma once

#include "core/picture/block.h"
#include "files/file_reader.h"

#include <cstdio>
#include <functional>
#include <span>

// The image data of a GIF: a byte with the minimum code size, then LZW codes in counted sub-blocks, then a zero.

/// Takes the next run of pixels, and tells whether it wants more.
using Pixel_sink = std::function<bool(std::span<const Color>)>;

/// Hands on the pixels until they end, break off or are no longer wanted. Returns whether it met the end code.
/// Beyond the sub-block with that code it reads nothing; without one it passes over all the rest of the data.
bool Read_lzw_pixels(File_reader& file, const Pixel_sink& sink);

void Write_lzw_pixels(std::FILE* file, Const_block_view pixels);
