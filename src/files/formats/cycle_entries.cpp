/*
 * Packs colour-cycling ranges into entries of six bytes and unpacks them again, turning a speed
 * into a rate and back.
 */
#include "files/formats/cycle_entries.h"

#include <algorithm>

namespace {

// A speed of 3 is stored as 234, and dividing gives 3 again; a remainder is dropped.
constexpr int Rate_per_speed = 78;
constexpr int Active_flag = 1;
constexpr int Inverse_flag = 2;

}  // namespace

std::string Pack_cycle_entries(std::span<const Gradient_range> ranges)
{
    std::string bytes;
    for (const Gradient_range& range : ranges) {
        const int rate = range.speed * Rate_per_speed;
        const int flags = (range.speed != 0 ? Active_flag : 0) | (range.inverse ? Inverse_flag : 0);
        // The plus signs promote the ends to int, so that the list has one type.
        for (const int byte : {rate >> 8, rate, 0, flags, +range.first, +range.last}) bytes += static_cast<char>(byte);
    }
    return bytes;
}

Gradient_range Unpack_cycle_entry(std::string_view bytes)
{
    const auto byte = [bytes](int index) { return static_cast<std::uint8_t>(bytes[index]); };
    const int rate = byte(0) << 8 | byte(1);
    const int flags = byte(3);
    return {.first = std::min(byte(4), byte(5)),
            .last = std::max(byte(4), byte(5)),
            .inverse = (flags & Inverse_flag) != 0,
            .speed = static_cast<std::uint8_t>(flags & Active_flag ? rate / Rate_per_speed : 0)};
}
