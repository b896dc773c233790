#include "core/random.h"

namespace {
std::uint32_t State = 0;
}

void Seed_random(std::uint32_t seed)
{
    State = seed;
}

int Random_number()
{
    // A counter that steps by the golden ratio, scrambled so that the low bits are as good as the high ones.
    // It needs no division, which the handhelds' processor lacks.
    State += 0x9E3779B9;
    std::uint32_t bits = State;
    bits = (bits ^ (bits >> 16)) * 0x85EBCA6B;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35;
    return static_cast<int>((bits ^ (bits >> 16)) >> 1);
}
