#pragma once

/// The remainder in 0 to `divisor` - 1, for negative values too.
constexpr int Modulo(int value, int divisor)
{
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

/// The quotient, plus one when the division leaves a remainder.
constexpr int Divide_rounding_up(int dividend, int divisor)
{
    return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

/// The nearest integer, halves away from zero. The result is not cut to 16 bits.
int Round_float_to_short(float value);

/// Rounds to that many decimal places, halves upwards.
double Round_to_decimals(double value, int decimals);
