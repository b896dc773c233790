#include "files/formats/lzw.h"

#include "files/context.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr unsigned Max_code_bits = 12;
constexpr unsigned Code_count = 1U << Max_code_bits;
constexpr unsigned Color_bits = 8;
constexpr std::size_t Max_block_size = 255;

/// Unpacks codes, least significant bit first, from a chain of sub-blocks.
class Code_reader {
public:
    explicit Code_reader(File_reader& file) : file_(file) {}

    /// Nothing once the sub-blocks, or the file, have ended.
    std::optional<unsigned> next(unsigned bits)
    {
        while (position_ + bits > end_) {
            if (!read_block()) return std::nullopt;
        }
        const std::uint8_t* const at = &bytes_[position_ / 8];
        const std::uint32_t window = at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t{at[3]} << 24;
        const unsigned code = window >> position_ % 8 & ((1U << bits) - 1);
        position_ += bits;
        return code;
    }

    void skip_to_end()
    {
        do position_ = end_;
        while (read_block());
    }

private:
    [[gnu::noinline]] bool read_block()
    {
        std::uint8_t size = 0;
        ended_ = ended_ || file_.read_some(&size, 1) == 0 || size == 0;
        if (ended_) return false;

        // A code may straddle sub-blocks, so its first bytes move to the front.
        const std::size_t kept = end_ / 8 - position_ / 8;
        std::memmove(bytes_.data(), &bytes_[position_ / 8], kept);
        position_ %= 8;
        end_ = 8 * (kept + file_.read_some(&bytes_[kept], size));
        return true;
    }

    File_reader& file_;
    std::array<std::uint8_t, Max_block_size + 2 * sizeof(std::uint32_t)> bytes_{};
    std::size_t position_ = 0;  ///< In bits, like the next one.
    std::size_t end_ = 0;
    bool ended_ = false;
};

/// The decoder's dictionary. Strings are kept in pieces, so that they are copied a piece at a time, not a pixel.
class String_table {
public:
    static constexpr unsigned Piece = 8;

    void set_single(unsigned code) { entries_[code] = {{static_cast<Color>(code)}, 0, 1}; }

    /// Makes `code` the string of `prefix` and one more colour. Returns that colour, which may yet be changed.
    Color& extend(unsigned code, unsigned prefix, Color color)
    {
        Entry& entry = entries_[code] = entries_[prefix];
        const unsigned place = entry.length++ % Piece;
        if (place == 0) entry.head = static_cast<std::uint16_t>(prefix);
        return entry.tail[place] = color;
    }

    /// Returns the length of the string. Up to a piece of what follows it in `out` is spoilt.
    unsigned spell(unsigned code, Color* out) const
    {
        const Entry* entry = &entries_[code];
        const unsigned length = entry->length;
        for (unsigned at = (length - 1) / Piece * Piece;; at -= Piece) {
            std::memcpy(out + at, entry->tail.data(), Piece);
            if (at == 0) return length;
            entry = &entries_[entry->head];
        }
    }

private:
    struct Entry {
        std::array<Color, Piece> tail;  ///< The last piece, which alone may be partly filled.
        std::uint16_t head;             ///< The code of all the pieces before it.
        std::uint16_t length;
    };

    /// The one beyond the last code takes what a full dictionary has no room for.
    std::array<Entry, Code_count + 1> entries_;
};

/// Returns whether it met the end code.
bool Decode(Code_reader& codes, unsigned color_bits, const Pixel_sink& sink)
{
    const unsigned clear_code = 1U << color_bits;
    const unsigned end_code = clear_code + 1;
    const auto strings = std::make_unique<String_table>();
    for (unsigned color = 0; color < clear_code; ++color) strings->set_single(color);

    constexpr std::ptrdiff_t batch = 16384;
    std::vector<Color> buffer(batch + Code_count + String_table::Piece);
    Color* const start = buffer.data();
    Color* out = start;

    unsigned bits = color_bits + 1;
    unsigned next_code = end_code + 1;
    unsigned previous = clear_code;
    Color initial = 0;  // Of the previous string.
    std::optional<unsigned> code;
    while ((code = codes.next(bits)) && *code != end_code) {
        if (*code == clear_code) {
            bits = color_bits + 1;
            next_code = end_code + 1;
        } else if (previous == clear_code) {
            if (*code > clear_code) break;
            *out++ = initial = static_cast<Color>(*code);
        } else {
            if (*code > next_code) break;
            // The new string ends as this one begins. If they are the same string, that is how the previous one began.
            Color& last = strings->extend(next_code, previous, initial);
            const unsigned length = strings->spell(*code, out);
            last = initial = *out;
            out += length;
            if (next_code < Code_count && ++next_code >> bits != 0 && bits < Max_code_bits) ++bits;
        }
        previous = *code;

        if (out - start >= batch && !sink({start, std::exchange(out, start)})) return false;
    }
    sink({start, out});
    return code == end_code;
}

/// Packs codes, least significant bit first, into sub-blocks.
class Code_writer {
public:
    explicit Code_writer(std::FILE* file) : file_(file) {}

    void put(unsigned code, unsigned bits)
    {
        pending_ |= code << pending_bits_;
        for (pending_bits_ += bits; pending_bits_ >= 8; pending_bits_ -= 8) {
            block_[size_++] = static_cast<std::uint8_t>(pending_);
            pending_ >>= 8;
            if (size_ == block_.size()) write_block();
        }
    }

    void finish(unsigned bits)
    {
        if (pending_bits_ > 0) put(0, bits);
        if (size_ > 0) write_block();
        Put_file_byte(file_, 0);
    }

private:
    void write_block()
    {
        Put_file_byte(file_, static_cast<std::uint32_t>(size_));
        Put_file_bytes(file_, block_.data(), std::exchange(size_, 0));
    }

    std::FILE* file_;
    std::array<std::uint8_t, Max_block_size> block_{};
    std::size_t size_ = 0;
    std::uint32_t pending_ = 0;
    unsigned pending_bits_ = 0;
};

/// The encoder's dictionary: a hash table that is never more than a quarter full.
class Code_table {
public:
    /// From the top: the code of a prefix, the colour that follows it, and the code of the two together.
    using Slot = std::uint32_t;
    static constexpr Slot Free = 0;

    static Slot slot_for(unsigned prefix, Color color, unsigned code)
    {
        return (prefix << Color_bits | color) << Max_code_bits | code;
    }
    static unsigned code_in(Slot slot) { return slot % Code_count; }

    /// The slot that holds the string, or else the free one where it belongs.
    Slot& find(unsigned prefix, Color color)
    {
        // Each look-up waits for the prefix that the last one found, so the slow multiplication goes to the colour.
        constexpr unsigned scatter = 0x278D;
        const Slot key = slot_for(prefix, color, 0);
        for (unsigned index = prefix << 2 ^ color * scatter % Slot_count;; index = (index + 1) % Slot_count) {
            Slot& slot = slots_[index];
            if ((slot ^ key) < Code_count || slot == Free) return slot;
        }
    }

    void clear() { std::ranges::fill(slots_, Free); }

private:
    static constexpr unsigned Slot_count = 4 * Code_count;
    std::vector<Slot> slots_ = std::vector<Slot>(Slot_count);
};

}  // namespace

bool Read_lzw_pixels(File_reader& file, const Pixel_sink& sink)
{
    const unsigned color_bits = file.byte();
    Require(color_bits >= 1 && color_bits <= Color_bits);

    Code_reader codes(file);
    if (Decode(codes, color_bits, sink)) return true;
    codes.skip_to_end();
    return false;
}

void Write_lzw_pixels(std::FILE* file, Const_block_view pixels)
{
    constexpr unsigned clear_code = 1U << Color_bits;
    constexpr unsigned end_code = clear_code + 1;
    Code_table table;
    Code_writer codes(file);
    unsigned bits = Color_bits + 1;
    unsigned next_code = end_code + 1;

    // The reader makes an entry for each code that it gets, and widens its codes in step with them.
    const auto put_string = [&](unsigned code) {
        codes.put(code, bits);
        if (next_code++ == 1U << bits) ++bits;
    };

    Put_file_byte(file, Color_bits);
    codes.put(clear_code, bits);
    unsigned string = pixels.at(0, 0);
    for (int y = 0; y < pixels.height; ++y) {
        for (const Color color : pixels.row(y).subspan(y == 0 ? 1 : 0)) {
            Code_table::Slot& slot = table.find(string, color);
            if (slot != Code_table::Free) {
                string = Code_table::code_in(slot);
                continue;
            }
            slot = Code_table::slot_for(string, color, next_code);
            put_string(std::exchange(string, color));
            if (next_code == Code_count) {
                codes.put(clear_code, bits);
                table.clear();
                bits = Color_bits + 1;
                next_code = end_code + 1;
            }
        }
    }
    put_string(string);
    codes.put(end_code, bits);
    codes.finish(bits);
}
