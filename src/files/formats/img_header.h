#pragma once

#include "core/geometry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// An IMG file is this header, 768 bytes of palette, and the pixels. It is plain enough to write in a signal handler.

constexpr std::string_view Img_signature{"\x01\x00\x47\x12\x6D\xB0", 6};
using Img_header = std::array<std::uint8_t, 128>;

constexpr Img_header Make_img_header(Size size)
{
    Img_header header{};
    auto out = std::ranges::copy(Img_signature, header.begin()).out;
    for (const int side : {size.width, size.height}) {
        *out++ = static_cast<std::uint8_t>(side);
        *out++ = static_cast<std::uint8_t>(side >> 8);
    }

    // No reader looks at the rest.
    constexpr std::string_view text = "Quoril picture: 256 colours, a byte a pixel, rows from the top.";
    static_assert(text.size() == 63);
    out[4] = 0xFF;
    out[22] = 0x40;
    std::ranges::copy(text, out + 23);
    return header;
}
