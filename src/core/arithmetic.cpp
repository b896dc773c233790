/*
 * Rounds with lround, and with floor after adding one half at the wanted decimal scale.
 */
#include "core/arithmetic.h"

#include <cmath>

int Round_float_to_short(float value)
{
    return static_cast<int>(std::lround(value));
}

double Round_to_decimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}
