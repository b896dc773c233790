#pragma once

#include <string>
#include <string_view>

// Text is Latin-1, one byte a character.

/// What `printf` would print.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// Changes the case of the letters A to Z, whatever the locale.
constexpr char To_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char To_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string To_lower(std::string_view text);
std::string To_upper(std::string_view text);
bool Equal_ignoring_case(std::string_view a, std::string_view b);

/// A sign of the interface font.
constexpr char Ellipsis_glyph = '\x85';

/// At most `length` characters of the text, the last one an ellipsis when something is left out.
std::string Truncated(std::string_view text, int length);
