// Nearly every change to a PNG file would end at a checksum, so each mutation is followed by mending them.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

constexpr std::size_t Signature_size = 8;
constexpr std::size_t Field_size = 4;  ///< Of the length and the type before a chunk's data, and the checksum after.

void Mend_png_checksums(std::uint8_t* data, std::size_t size)
{
    for (std::size_t at = Signature_size; at + 3 * Field_size <= size;) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < Field_size; ++i) length = length << 8 | data[at++];
        if (length > size - at - 2 * Field_size) return;

        const uLong checksum = crc32_z(0, data + at, Field_size + length);
        at += Field_size + length;
        for (int shift = 24; shift >= 0; shift -= 8) data[at++] = static_cast<std::uint8_t>(checksum >> shift);
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned)
{
    size = LLVMFuzzerMutate(data, size, max_size);
    if (size >= Signature_size && std::memcmp(data, "\x89PNG", 4) == 0) Mend_png_checksums(data, size);
    return size;
}
