#pragma once

#include <cstdint>

// A generator of our own, so that one seed paints the same pixels on every machine.

void Seed_random(std::uint32_t seed);

/// The next number, from 0 to 2^31 - 1.
int Random_number();

/// The next number, from 0 to `bound` - 1.
inline int Random_below(int bound)
{
    return Random_number() % bound;
}
