#pragma once

#include "core/io/binary_file.h"

#include <initializer_list>
#include <span>
#include <string_view>

// Several fields at a time, so that a saver reads like the layout of its file.

/// Writes an array, a vector or a span of bytes or of `Rgb`.
void Put_bytes(std::FILE* file, const auto& range)
{
    if (!std::empty(range)) Put_file_bytes(file, std::data(range), std::span(range).size_bytes());
}

inline void Put_bytes(std::FILE* file, std::initializer_list<int> values)
{
    for (const int value : values) Put_file_byte(file, value);
}

inline void Put_words_le(std::FILE* file, std::initializer_list<int> values)
{
    for (const int value : values) Put_file_word_le(file, value);
}

inline void Put_words_be(std::FILE* file, std::initializer_list<int> values)
{
    for (const int value : values) Put_file_word_be(file, value);
}

inline void Put_dwords_le(std::FILE* file, std::initializer_list<int> values)
{
    for (const int value : values) Put_file_dword_le(file, value);
}

inline void Put_text(std::FILE* file, std::string_view text)
{
    Put_bytes(file, text);
}

inline void Put_zeros(std::FILE* file, int count)
{
    for (int i = 0; i < count; ++i) Put_file_byte(file, 0);
}
