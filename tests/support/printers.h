/*
 * Writes geometry, colours and images to a stream in short forms, such as 3x4 at (1, 2) for a
 * rectangle, so that a failed comparison can be read.
 */
#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"
#include "core/picture/block.h"

#include <ostream>

// How GoogleTest shows our types in the message of a failure.

inline void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << 'x' << size.height;
}

inline void PrintTo(Rect rect, std::ostream* out)
{
    *out << rect.width << 'x' << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The unary plus promotes a byte to int, so 65 prints as 65 and not as 'A'.
inline void PrintTo(Rgb rgb, std::ostream* out)
{
    *out << "rgb(" << +rgb.red << ", " << +rgb.green << ", " << +rgb.blue << ')';
}

inline void PrintTo(const Image_buffer& image, std::ostream* out)
{
    constexpr int most_shown = 24;
    *out << image.width << 'x' << image.height;
    // The full size is printed, but rows and columns stop at 24.
    for (int y = 0; y < std::min(image.height, most_shown); ++y) {
        *out << '\n';
        for (int x = 0; x < std::min(image.width, most_shown); ++x) *out << ' ' << +image.at(x, y);
    }
}
