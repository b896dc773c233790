#pragma once

#include "core/picture/page.h"

#include <span>
#include <string>
#include <string_view>

// A colour-cycling range as files hold it: a big-endian word of rate, one of flags, and its two ends.

constexpr std::size_t Cycle_entry_size = 6;

/// One entry for each range.
std::string Pack_cycle_entries(std::span<const Gradient_range> ranges);

/// The range of the entry that the bytes begin with, its ends in order.
Gradient_range Unpack_cycle_entry(std::string_view bytes);
