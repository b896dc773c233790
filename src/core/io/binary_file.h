#pragma once

#include "core/scoped.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

using File = std::unique_ptr<std::FILE, Released_by<std::fclose>>;

/// Null when the file cannot be opened. Files are written through `File_replacement`.
File Open_for_reading(const std::string& path);

/// The same, and null too when the path does not lead to a regular file: a directory, a device or a named pipe is
/// refused without waiting for a writer and without reading from it.
File Open_regular_file_for_reading(const std::string& path);

/// In bytes; 0 when it cannot be told.
std::int64_t Get_path_file_size(const std::string& path);

// Each of these tells whether the whole item was transferred. A word has 16 bits and a dword 32, in little-endian
// (le) or big-endian (be) order. A failed read leaves a number as it was; a write takes the low bits of its value.

[[nodiscard]] bool Get_file_bytes(std::FILE* file, void* destination, std::size_t count);
[[nodiscard]] bool Get_file_byte(std::FILE* file, std::uint8_t& value);
[[nodiscard]] bool Get_file_word_le(std::FILE* file, std::uint16_t& value);
[[nodiscard]] bool Get_file_word_be(std::FILE* file, std::uint16_t& value);
[[nodiscard]] bool Get_file_dword_le(std::FILE* file, std::uint32_t& value);
[[nodiscard]] bool Get_file_dword_be(std::FILE* file, std::uint32_t& value);

// A stream remembers a failed write, and `File_replacement::commit` refuses it, so a writer need not check each one.

bool Put_file_bytes(std::FILE* file, const void* source, std::size_t count);
bool Put_file_byte(std::FILE* file, std::uint32_t value);
bool Put_file_word_le(std::FILE* file, std::uint32_t value);
bool Put_file_word_be(std::FILE* file, std::uint32_t value);
bool Put_file_dword_le(std::FILE* file, std::uint32_t value);
bool Put_file_dword_be(std::FILE* file, std::uint32_t value);
