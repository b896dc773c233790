/*
 * Converts rows between one colour for each pixel and the packed or bit-plane bytes of a file, and
 * carries blocks of packed rows between a file and the picture. Each block function keeps one line
 * buffer and passes it through the matching line function, row by row. The line functions touch no
 * file, so other formats can use them on buffers of their own.
 */
#include "files/formats/pixel_rows.h"

#include "core/arithmetic.h"
#include "files/formats/writing.h"

#include <algorithm>

void Decode_packed_line(Const_byte_span bytes, int bits, std::span<Color> pixels)
{
    if (bits == 8) {
        std::ranges::copy(bytes.first(pixels.size()), pixels.begin());
        return;
    }
    const int mask = (1 << bits) - 1;
    // `bit` counts from the start of the line. With 2 bits a pixel, pixel 5 has `bit` 10: byte 1,
    // shifted right by 8 - 2 - 2 = 4.
    for (int bit = 0; Color & pixel : pixels) {
        pixel = static_cast<Color>(bytes[bit / 8] >> (8 - bits - bit % 8) & mask);
        bit += bits;
    }
}

void Encode_packed_line(std::span<const Color> pixels, int bits, Byte_span bytes)
{
    // The pixels are ORed in, and the caller's buffer may still hold the previous row.
    std::ranges::fill(bytes, 0);
    if (bits == 8) {
        std::ranges::copy(pixels, bytes.begin());
        return;
    }
    const int mask = (1 << bits) - 1;
    for (int bit = 0; const Color pixel : pixels) {
        bytes[bit / 8] |= (pixel & mask) << (8 - bits - bit % 8);
        bit += bits;
    }
}

void Decode_planar_line(Const_byte_span bytes, int planes, std::span<Color> pixels)
{
    std::ranges::fill(pixels, 0);
    const std::size_t length = bytes.size() / planes;
    for (int k = 0; k < planes; ++k) {
        const Const_byte_span plane = bytes.subspan(k * length, length);
        // Pixel 10 is bit 5 of byte 1 in each plane; set in planes 0 and 2, it gives colour 5.
        for (std::size_t x = 0; x < pixels.size(); ++x) pixels[x] |= (plane[x / 8] >> (7 - x % 8) & 1) << k;
    }
}

void Encode_planar_line(std::span<const Color> pixels, int planes, Byte_span bytes)
{
    std::ranges::fill(bytes, 0);
    const std::size_t length = bytes.size() / planes;
    for (int k = 0; k < planes; ++k) {
        const Byte_span plane = bytes.subspan(k * length, length);
        for (std::size_t x = 0; x < pixels.size(); ++x) plane[x / 8] |= (pixels[x] >> k & 1) << (7 - x % 8);
    }
}

void Read_packed_rows(Load_save_context& context, File_reader& file, Rect area, int bits)
{
    std::vector<std::uint8_t> line(Divide_rounding_up(area.width * bits, 8));
    std::vector<Color> row(area.width);
    for (int y = area.y; y <= area.bottom(); ++y) {
        file.read(line);
        Decode_packed_line(line, bits, row);
        Store_context_row(context, {area.x, y}, row);
    }
}

void Write_packed_rows(std::FILE* file, Const_block_view pixels, int bits)
{
    std::vector<std::uint8_t> line(Divide_rounding_up(pixels.width * bits, 8));
    for (int y = 0; y < pixels.height; ++y) {
        Encode_packed_line(pixels.row(y), bits, line);
        Put_bytes(file, line);
    }
}
