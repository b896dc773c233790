#pragma once

#include "core/picture/block.h"
#include "support/printers.h"

#include <initializer_list>

/// A small image written out row by row.
inline Image_buffer Image_of(std::initializer_list<std::initializer_list<Color>> rows)
{
    Image_buffer image;
    image.width = static_cast<int>(rows.begin()->size());
    image.height = static_cast<int>(rows.size());
    for (const auto& row : rows) image.pixels.insert(image.pixels.end(), row);
    return image;
}
