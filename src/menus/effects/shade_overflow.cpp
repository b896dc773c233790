/*
 * Names the overflow modes and steps through them in a circle, treating an unknown value as the
 * last mode.
 */
#include "menus/effects/shade_overflow.h"

#include "core/enum_array.h"

#include <algorithm>

namespace {

constexpr int Mode_count = 3;
constexpr const char* Mode_names[Mode_count] = {"Normal", " Loop ", "No sat"};

/// A settings file may hold any byte.
int Index_of(Shade_overflow mode)
{
    return std::min(Number_of(mode), Mode_count - 1);
}

}  // namespace

std::string_view Shade_mode_name(Shade_overflow mode)
{
    return Mode_names[Index_of(mode)];
}

Shade_overflow Next_shade_mode(Shade_overflow mode)
{
    // A byte of 9 counts as 2, so the next mode is (2 + 1) % 3 = 0, "Normal".
    return static_cast<Shade_overflow>((Index_of(mode) + 1) % Mode_count);
}
