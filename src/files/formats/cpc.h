#pragma once

#include "files/format.h"

// The video memory of the Amstrad CPC, in the screen mode whose pixels have the shape of the program's own.
Format_saver Save_CPC;

/// How the machine is set to show a picture.
struct Crtc_settings {
    int mode = 1;                     ///< 0 to 3.
    int character_lines = 8;          ///< Of a row of characters. The lines of a last, partial row are left out.
    std::uint16_t start_address = 0;  ///< Of the top-left character, counted in characters.
};

struct Crtc_image {
    std::vector<std::uint8_t> bytes;  ///< From the first address that is written just once to the last that is written.
    int characters_per_line = 0;
};

/// The memory that the video controller would fetch to show the pixels. Prints each address that two places of the
/// picture share, and refuses a picture that has no address of its own.
Crtc_image Convert_to_crtc_layout(Const_block_view pixels, Crtc_settings settings);
