#pragma once

#include "core/color/palette.h"

/// Promises that `Main_palette` and `Exclude_color` stay as they are until the end of the scope, which lets the
/// effects reuse the results of earlier colour searches. Whatever paints many pixels holds one; they may be nested.
class [[nodiscard]] Color_cache_scope {
public:
    Color_cache_scope();
    ~Color_cache_scope();

    Color_cache_scope(const Color_cache_scope&) = delete;
    Color_cache_scope& operator=(const Color_cache_scope&) = delete;
};

/// Always what `Closest_color_not_excluded` gives; inside a `Color_cache_scope`, mostly without the search.
Color Closest_color_cached(Rgb target);
