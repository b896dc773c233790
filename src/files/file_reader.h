#pragma once

#include "core/io/binary_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Reads a file field by field. Whatever goes past its end throws `Format_error`, so a format checks no read.
/// A word has 16 bits and a dword 32, in little-endian (le) or big-endian (be) order.
class File_reader {
public:
    /// Starts at the beginning of any stream that can seek, and does not close it.
    explicit File_reader(std::FILE* stream);

    std::int64_t size() const { return size_; }
    std::int64_t position() const { return position_; }
    std::int64_t remaining() const { return size_ - position_; }

    void seek(std::int64_t position);
    void skip(std::int64_t count) { seek(position_ + count); }

    std::uint8_t byte();
    std::uint16_t word_le() { return number(Get_file_word_le); }
    std::uint16_t word_be() { return number(Get_file_word_be); }
    std::uint32_t dword_le() { return number(Get_file_dword_le); }
    std::uint32_t dword_be() { return number(Get_file_dword_be); }

    /// Fills an array, a vector or a span of bytes or of `Rgb`.
    void read(auto&& range) { read(std::data(range), std::span(range).size_bytes()); }
    void read(void* destination, std::size_t count);

    /// Reads as much as there is, up to `count` bytes, and tells how many. It never throws.
    std::size_t read_some(void* destination, std::size_t count) noexcept;

    /// The next `count` bytes.
    std::string text(std::size_t count);

    /// Reads as many bytes as `expected` has, and tells whether they are the same.
    bool matches(std::string_view expected) { return text(expected.size()) == expected; }

private:
    template <typename Number>
    Number number(bool (*get)(std::FILE*, Number&))
    {
        Number value = 0;
        advance(get(stream_, value), sizeof value);
        return value;
    }
    void advance(bool was_read, std::size_t count);

    std::FILE* stream_;
    std::int64_t size_ = 0;
    std::int64_t position_ = 0;
};
