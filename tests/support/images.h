#pragma once

#include "core/picture/block.h"
#include "support/printers.h"
#include "support/scratch_directory.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

/// A small image written out row by row.
inline Image_buffer Image_of(std::initializer_list<std::initializer_list<Color>> rows)
{
    Image_buffer image;
    image.width = static_cast<int>(rows.begin()->size());
    image.height = static_cast<int>(rows.size());
    for (const auto& row : rows) image.pixels.insert(image.pixels.end(), row);
    return image;
}

using Rows = std::vector<std::string>;

/// Pixels are written as one digit each.
inline Image_buffer Image_of_digits(const Rows& rows)
{
    Image_buffer image(Size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.at(x, y) = static_cast<Color>(rows[y][x] - '0');
    }
    return image;
}

inline Rows Rows_of(Const_block_view block)
{
    Rows rows(block.height);
    for (int y = 0; y < block.height; ++y) {
        for (const Color color : block.row(y)) rows[y] += static_cast<char>('0' + color);
    }
    return rows;
}

/// How a bitmap holds its pixels, as its header says: under masks, or as a whole file of another format.
enum class Bitmap_compression : std::uint32_t { Bit_fields = 3, Jpeg = 4, Png = 5 };

/// The bytes of a bitmap of the newest header, which few programs read whole. The masks are those of red, green and
/// blue; a bitmap that holds a file of another format has no depth of its own.
inline std::string Newest_bitmap(Size size, int bits, Bitmap_compression compression, const std::string& pixels,
                                 std::array<std::uint32_t, 3> masks = {})
{
    constexpr std::uint32_t header_size = 14;
    constexpr std::uint32_t information_size = 124;
    constexpr std::uint32_t offset = header_size + information_size;
    std::string bytes = "BM";
    const auto put = [&](std::uint32_t value, int byte_count) {
        for (int i = 0; i < byte_count; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    put(offset + pixels.size(), 4);
    put(0, 4);
    put(offset, 4);
    put(information_size, 4);
    put(size.width, 4);
    put(size.height, 4);
    put(1, 2);  // The number of planes.
    put(bits, 2);
    put(static_cast<std::uint32_t>(compression), 4);
    put(pixels.size(), 4);
    bytes.resize(header_size + 40);  // Past the resolutions and the numbers of colours.
    for (const std::uint32_t mask : masks) put(mask, 4);
    bytes.resize(offset);
    return bytes + pixels;
}

/// The header of a PCX of one plane of 8-bit indexes, its fields as the file holds them: the window's first column,
/// first row, last column and last row, each unsigned. The runs and the palette that follow are the caller's.
inline Bytes Pcx_header(std::array<std::uint16_t, 4> window, std::uint16_t bytes_per_line, std::uint16_t palette_kind)
{
    constexpr std::size_t planes_offset = 65;
    constexpr std::size_t header_size = 128;
    Bytes bytes{10, 5, 1, 8};  // The maker's mark, the version, run-length coding, bits per pixel.
    const auto put = [&](std::uint16_t value) {
        bytes.push_back(static_cast<std::uint8_t>(value));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    };
    for (const std::uint16_t side : window) put(side);
    bytes.resize(planes_offset);  // Past the resolutions and the colours of the older versions.
    bytes.push_back(1);
    put(bytes_per_line);
    put(palette_kind);
    bytes.resize(header_size);
    return bytes;
}
