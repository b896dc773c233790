#include "files/formats/cpc.h"

#include "core/arithmetic.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

constexpr int Memory_size = 0x10000;
constexpr int Character_lines = 8;
constexpr int Character_bytes = 2;

/// The video controller counts columns and rows in 8 bits, and so do the coordinates that it is filled from.
constexpr int Counter_range = 256;

struct Memory {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(Memory_size);
    std::vector<std::uint8_t> writes = std::vector<std::uint8_t>(Memory_size);  ///< How often each byte was set.
};

/// Those of modes 0, 1 and 2.
int Pixels_per_byte(Pixel_aspect aspect)
{
    return aspect == Pixel_aspect::Wide ? 2 : aspect == Pixel_aspect::Square ? 4 : 8;
}

/// Every mode interleaves its pixels alike: each lies one bit lower in the byte than the one to its left.
std::uint8_t Interlace_pixels(std::span<const Color> row, int first, int count)
{
    constexpr int place_of_color_bit[] = {7, 3, 5, 1};
    int byte = 0;
    for (int i = 0; i < count && first + i < std::ssize(row); ++i) {
        for (int bit = 0; bit < 8 / count; ++bit) byte |= (row[first + i] >> bit & 1) << (place_of_color_bit[bit] - i);
    }
    return static_cast<std::uint8_t>(byte);
}

/// Of the first byte of a line of a character. The characters are counted from the top-left corner of the screen.
int Compute_crtc_address(int character, int line)
{
    return (character & 0x03FF) << 1 | line << 11 | (character & 0x3000) << 2;
}

Memory Convert_to_crtc_layout(Const_block_view pixels, int pixels_per_byte)
{
    const int columns = Divide_rounding_up(pixels.width, Character_bytes * pixels_per_byte) % Counter_range;
    const int rows = pixels.height / Character_lines % Counter_range;
    Memory memory;
    for (int y = 0; y < rows * Character_lines; ++y) {
        for (int byte = 0; byte < columns * Character_bytes; ++byte) {
            const int character = y / Character_lines * columns + byte / Character_bytes;
            const int address = Compute_crtc_address(character, y % Character_lines) + byte % Character_bytes;
            memory.bytes[address] = Interlace_pixels(pixels.row(y % Counter_range),
                                                     byte % Counter_range * pixels_per_byte, pixels_per_byte);
            ++memory.writes[address];
        }
    }
    return memory;
}

}  // namespace

void Save_CPC(const Load_save_context& context, std::FILE* file)
{
    const Memory memory = Convert_to_crtc_layout(context.pixels(), Pixels_per_byte(Screen_pixel_aspect()));
    int end = 0;
    for (int address = 0; address < Memory_size; ++address) {
        const int writes = memory.writes[address];
        if (writes > 0) end = address + 1;
        if (writes > 1) std::printf("Attention : Ecriture multiple a l'adresse m\xE9moire %d\n", address);
    }
    const auto first = std::ranges::find(memory.writes, 1) - memory.writes.begin();
    Require(first < end);
    Put_bytes(file, std::span(memory.bytes).subspan(first, end - first));
}
