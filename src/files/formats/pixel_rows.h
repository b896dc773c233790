#pragma once

#include "files/format.h"

// The two ways in which files hold rows of fewer than 8 bits a pixel. In both, the leftmost pixel is in the high bits.
// The bytes must have room for all the pixels. An encoder takes the low bits of a colour, and pads with zeros.

using Byte_span = std::span<std::uint8_t>;
using Const_byte_span = std::span<const std::uint8_t>;

/// Packed: the pixels follow each other, with 1, 2, 4 or 8 bits each.
void Decode_packed_line(Const_byte_span bytes, int bits, std::span<Color> pixels);
void Encode_packed_line(std::span<const Color> pixels, int bits, Byte_span bytes);

/// Planar: the bytes are 1 to 8 planes of equal length, and plane k holds bit k of every pixel.
void Decode_planar_line(Const_byte_span bytes, int planes, std::span<Color> pixels);
void Encode_planar_line(std::span<const Color> pixels, int planes, Byte_span bytes);

/// Reads an area of the announced picture, stored as packed rows from the top that each start on a new byte.
void Read_packed_rows(Load_save_context& context, File_reader& file, Rect area, int bits);
void Write_packed_rows(std::FILE* file, Const_block_view pixels, int bits);
