#pragma once

#include "files/context.h"

#include <cstdint>

// What a preview shows in the file selector, which is the top window. The areas are in window units.

constexpr Rect Preview_format_area{59, 59, 40, 8};
constexpr Rect Preview_size_area{143, 59, 72, 8};
constexpr Rect Preview_file_size_area{236, 59, 56, 8};
constexpr Rect Preview_comment_area{45, 70, 256, 8};
constexpr Rect Preview_thumbnail_area{183, 95, 120, 80};

/// Gives the screen the palette of a loaded preview, and draws its thumbnail, or its colours, and its description.
void Show_preview(Load_save_context& context, File_format format, std::int64_t file_size);
