#include "files/formats/cpc.h"

#include "core/arithmetic.h"
#include "files/formats/writing.h"

#include <algorithm>

namespace {

constexpr int Memory_size = 0x10000;
constexpr int Character_bytes = 2;

/// The video controller counts columns and rows in 8 bits, and so do the coordinates that it is filled from.
constexpr int Counter_range = 256;

/// Every mode interleaves its pixels alike: each lies one bit lower in the byte than the one to its left.
struct Packer {
    int pixels_per_byte;
    int color_bits;

    /// The byte of the row that has this number. What lies beyond the row is colour 0.
    std::uint8_t pack(std::span<const Color> row, int number) const
    {
        constexpr int place_of_color_bit[] = {7, 3, 5, 1};
        const int first = number * pixels_per_byte;
        int byte = 0;
        for (int i = 0; i < pixels_per_byte && first + i < std::ssize(row); ++i) {
            for (int bit = 0; bit < color_bits; ++bit) {
                byte |= (row[first + i] >> bit & 1) << (place_of_color_bit[bit] - i);
            }
        }
        return static_cast<std::uint8_t>(byte);
    }
};

constexpr std::array<Packer, 4> Packer_of_mode{{{2, 4}, {4, 2}, {8, 1}, {2, 2}}};

enum class Writes : std::uint8_t { None, One, Several };

struct Memory {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(Memory_size);
    std::vector<Writes> writes = std::vector<Writes>(Memory_size);

    void write(int address, std::uint8_t byte)
    {
        bytes[address] = byte;
        writes[address] = writes[address] == Writes::None ? Writes::One : Writes::Several;
    }
};

/// Of the first byte of a line of a character.
int Compute_crtc_address(int character, int line)
{
    return (character & 0x03FF) << 1 | (line & 7) << 11 | (character & 0x3000) << 2;
}

std::vector<std::uint8_t> Used_part(const Memory& memory)
{
    int end = 0;
    for (int address = 0; address < Memory_size; ++address) {
        const Writes writes = memory.writes[address];
        if (writes != Writes::None) end = address + 1;
        if (writes == Writes::Several) {
            std::printf("Attention : Ecriture multiple a l'adresse m\xE9moire %d\n", address);
        }
    }
    const auto first = std::ranges::find(memory.writes, Writes::One) - memory.writes.begin();
    Require(first < end);
    return {memory.bytes.begin() + first, memory.bytes.begin() + end};
}

int Mode_for(Pixel_aspect aspect)
{
    return aspect == Pixel_aspect::Wide ? 0 : aspect == Pixel_aspect::Square ? 1 : 2;
}

}  // namespace

Crtc_image Convert_to_crtc_layout(Const_block_view pixels, Crtc_settings settings)
{
    const Packer packer = Packer_of_mode.at(settings.mode);
    const int lines = settings.character_lines;
    const int columns = Divide_rounding_up(pixels.width, Character_bytes * packer.pixels_per_byte) % Counter_range;
    const int rows = pixels.height / lines % Counter_range;

    Memory memory;
    for (int y = 0; y < rows * lines; ++y) {
        for (int byte = 0; byte < columns * Character_bytes; ++byte) {
            const int character = settings.start_address + y / lines * columns + byte / Character_bytes;
            memory.write(Compute_crtc_address(character, y % lines) + byte % Character_bytes,
                         packer.pack(pixels.row(y % Counter_range), byte % Counter_range));
        }
    }
    return {Used_part(memory), columns};
}

void Save_CPC(const Load_save_context& context, std::FILE* file)
{
    Put_bytes(file, Convert_to_crtc_layout(context.pixels(), {.mode = Mode_for(Screen_pixel_aspect())}).bytes);
}
