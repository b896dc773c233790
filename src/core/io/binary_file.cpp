/*
 * Opens files for reading, and moves raw bytes and fixed-size numbers through C streams. The
 * number calls go through `Get_number` or `Put_number`, which build a value byte by byte with
 * `Shift_of`, so the processor's own byte order does not matter. Both of these rest on
 * `Get_file_bytes` and `Put_file_bytes`, where a partial transfer counts as a failure.
 */
#include "core/io/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>

namespace {

/// How far the byte at `position` of a number of `size` bytes is shifted.
constexpr int Shift_of(std::size_t position, std::size_t size, std::endian order)
{
    // For 4 bytes, position 0 gives 8 * 0 = 0 in little-endian order and 8 * (4 - 1 - 0) = 24 in
    // big-endian order.
    return static_cast<int>(8 * (order == std::endian::little ? position : size - 1 - position));
}

template <typename Number>
bool Get_number(std::FILE* file, Number& value, std::endian order)
{
    std::array<std::uint8_t, sizeof(Number)> bytes{};
    if (!Get_file_bytes(file, bytes.data(), bytes.size())) return false;

    // Touched only after a full read. Each byte is widened to `Number` before the shift because,
    // as a plain int, a byte of 0x80 or more shifted by 24 would reach the sign bit.
    value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= Number{bytes[i]} << Shift_of(i, bytes.size(), order);
    return true;
}

template <std::size_t Size>
bool Put_number(std::FILE* file, std::uint32_t value, std::endian order)
{
    std::array<std::uint8_t, Size> bytes{};
    // The cast keeps 8 bits of each shifted value, so 0x12345 put as a little-endian word becomes
    // 0x45, 0x23.
    for (std::size_t i = 0; i < Size; ++i) bytes[i] = static_cast<std::uint8_t>(value >> Shift_of(i, Size, order));
    return Put_file_bytes(file, bytes.data(), Size);
}

}  // namespace

File Open_for_reading(const std::string& path)
{
    return File(std::fopen(path.c_str(), "rb"));
}

File Open_regular_file_for_reading(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    // Should a pipe have taken the file's place since, opening it must not wait for a writer.
    const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return nullptr;

    const int flags = fcntl(handle, F_GETFL);
    // Asked of the handle, not the path, so the answer is about what was really opened.
    const bool regular = fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
    const bool blocking = flags >= 0 && fcntl(handle, F_SETFL, flags & ~O_NONBLOCK) == 0;
    File file(regular && blocking ? fdopen(handle, "rb") : nullptr);
    // A stream from `fdopen` owns the handle and closes it; without one, it has to be closed here.
    if (!file) close(handle);
    return file;
}

std::int64_t Get_path_file_size(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

bool Get_file_bytes(std::FILE* file, void* destination, std::size_t count)
{
    // After a short read the bytes that did arrive are already in `destination`.
    return count == 0 || std::fread(destination, 1, count, file) == count;
}

bool Get_file_byte(std::FILE* file, std::uint8_t& value)
{
    return Get_number(file, value, std::endian::little);
}

bool Get_file_word_le(std::FILE* file, std::uint16_t& value)
{
    return Get_number(file, value, std::endian::little);
}

bool Get_file_word_be(std::FILE* file, std::uint16_t& value)
{
    return Get_number(file, value, std::endian::big);
}

bool Get_file_dword_le(std::FILE* file, std::uint32_t& value)
{
    return Get_number(file, value, std::endian::little);
}

bool Get_file_dword_be(std::FILE* file, std::uint32_t& value)
{
    return Get_number(file, value, std::endian::big);
}

bool Put_file_bytes(std::FILE* file, const void* source, std::size_t count)
{
    return count == 0 || std::fwrite(source, 1, count, file) == count;
}

bool Put_file_byte(std::FILE* file, std::uint32_t value)
{
    return Put_number<1>(file, value, std::endian::little);
}

bool Put_file_word_le(std::FILE* file, std::uint32_t value)
{
    return Put_number<2>(file, value, std::endian::little);
}

bool Put_file_word_be(std::FILE* file, std::uint32_t value)
{
    return Put_number<2>(file, value, std::endian::big);
}

bool Put_file_dword_le(std::FILE* file, std::uint32_t value)
{
    return Put_number<4>(file, value, std::endian::little);
}

bool Put_file_dword_be(std::FILE* file, std::uint32_t value)
{
    return Put_number<4>(file, value, std::endian::big);
}
