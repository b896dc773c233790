/*
 * Animates gradient ranges by sending rotated copies of the palette to the display. Each offset is
 * computed from the time since the first call, not counted up per call, so irregular polling does
 * not alter the speed. Both flags must be set for the animation to run.
 */
#include "screen/color_cycling.h"

#include "core/clock.h"
#include "core/picture/pictures.h"
#include "screen/display/screen.h"

#include <algorithm>
#include <array>
#include <utility>

bool Cycling_mode = true;
bool Allow_colorcycling = true;

namespace {

/// The milliseconds between two steps of a range at speed 1.
constexpr Ticks Slowest_period = 3501;

using Range_offsets = std::array<int, Gradient_range_count>;

// Also guards Cycling_offset, which divides by the speed. A range of a single colour has nothing
// to turn.
bool Cycles(const Gradient_range& range)
{
    return range.speed != 0 && range.first < range.last;
}

/// How many entries further up, round its range, each screen colour is taken from.
int Cycling_offset(const Gradient_range& range, Ticks elapsed)
{
    const int length = range.last - range.first + 1;
    // For entries 16 to 23 at speed 10, a step lasts 3501 / 10 = 350 ms. After 1000 ms that makes
    // 2 steps: offset 2 if inverse, otherwise 8 - 2 = 6. The final remainder turns 8 - 0 back into
    // 0.
    const int steps = static_cast<int>(elapsed / (Slowest_period / range.speed) % length);
    return range.inverse ? steps : (length - steps) % length;
}

Palette Turned_palette(const Gradient_table& ranges, const Range_offsets& offsets)
{
    Palette turned = Main_palette;
    for (int index = 0; index < Gradient_range_count; ++index) {
        const Gradient_range& range = ranges[index];
        if (!Cycles(range)) continue;
        const auto first = Main_palette.begin() + range.first;
        // Reads from Main_palette, not from the previous result, so the rotations do not add up.
        std::rotate_copy(first, first + offsets[index], Main_palette.begin() + range.last + 1,
                         turned.begin() + range.first);
    }
    return turned;
}

}  // namespace

void Animate_color_cycles()
{
    static const Ticks Cycling_start_time = Current_ticks();
    static Range_offsets Cycling_range_offset{};
    if (!Cycling_mode || !Allow_colorcycling) return;

    const Gradient_table& ranges = *Main_page().gradients;
    const Ticks elapsed = Ticks_since(Cycling_start_time);
    Range_offsets offsets{};
    for (int index = 0; index < Gradient_range_count; ++index) {
        // A range that does not cycle keeps its recorded offset and so never counts as a change.
        offsets[index] = Cycles(ranges[index]) ? Cycling_offset(ranges[index], elapsed) : Cycling_range_offset[index];
    }
    if (offsets == Cycling_range_offset) return;

    Cycling_range_offset = offsets;
    Set_screen_palette(Turned_palette(ranges, offsets));
}

void Toggle_color_cycling()
{
    Cycling_mode = !Cycling_mode;
    if (!Cycling_mode) Send_palette_to_screen(Main_palette);
}

void Suspend_color_cycling()
{
    // Only the call that clears the flag sends the palette; repeated calls do nothing.
    if (std::exchange(Allow_colorcycling, false)) Send_palette_to_screen(Main_palette);
}
