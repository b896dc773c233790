/*
 * Formats, compares and shortens byte strings, and changes their case byte by byte.
 */
#include "core/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

std::string Format(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures. It uses up the argument list, which is therefore started again for
    // the second pass.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A negative length reports a failure and gives an empty text.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string To_lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = To_lower(c);
    return result;
}

std::string To_upper(std::string_view text)
{
    std::string result(text);
    for (char& c : result) c = To_upper(c);
    return result;
}

bool Equal_ignoring_case(std::string_view a, std::string_view b)
{
    // Texts of different lengths are never equal.
    return std::ranges::equal(a, b, [](char x, char y) { return To_lower(x) == To_lower(y); });
}

std::string Truncated(std::string_view text, int length)
{
    if (length <= 0) return {};
    std::string shown(text.substr(0, length));
    // "abcdef" cut to 4 becomes "abc" and the ellipsis.
    if (shown.size() < text.size()) shown.back() = Ellipsis_glyph;
    return shown;
}
