#pragma once

#include "core/geometry.h"
#include "core/picture/block.h"

#include <string>
#include <string_view>
#include <vector>

// Reads the interface font, in whichever colours, off a copy of the screen. Places are in screen pixels.

/// The area of every occurrence of the text that begins inside `area`, from the top.
std::vector<Rect> Find_text(const Image_buffer& screen, Rect area, std::string_view text);

/// `length` characters from `start` on, with '?' for a cell that holds none.
std::string Read_characters(const Image_buffer& screen, Point start, int length);
