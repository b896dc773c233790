#pragma once

#include "core/picture/block.h"
#include "support/printers.h"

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
