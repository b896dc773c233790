#pragma once

#include <array>
#include <cstddef>

/// The number of an enumerator.
template <typename Enum>
constexpr int Number_of(Enum value)
{
    return static_cast<int>(value);
}

/// An array with one element for each enumerator, indexed by the enumerators.
template <typename Enum, typename T, std::size_t Count>
struct Enum_array : std::array<T, Count> {
    constexpr T& operator[](Enum key) { return std::array<T, Count>::operator[](Number_of(key)); }
    constexpr const T& operator[](Enum key) const { return std::array<T, Count>::operator[](Number_of(key)); }
};
