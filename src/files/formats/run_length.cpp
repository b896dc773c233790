/*
 * Measures runs of equal bytes, and reads and writes PackBits packets. The writers put one packet
 * at a time, so the caller must keep each within `Max_packet_length`.
 */
#include "files/formats/run_length.h"

#include "files/formats/writing.h"

#include <algorithm>

namespace {

// A run of 3 has control byte 254, and one of 128 has 129.
constexpr int Run_base = 257;

}  // namespace

int Length_of_run(Const_byte_span bytes, int limit)
{
    const int longest = std::min(limit, static_cast<int>(bytes.size()));
    // No bytes give 0, without a look at the first one.
    int length = 0;
    while (length < longest && bytes[length] == bytes[0]) ++length;
    return length;
}

bool Read_packets(File_reader& file, Byte_span bytes)
{
    while (!bytes.empty()) {
        const int control = file.byte();
        const bool is_literal = control < Max_packet_length;
        const std::size_t length = is_literal ? control + 1 : Run_base - control;
        const Byte_span kept = bytes.first(std::min(length, bytes.size()));
        if (is_literal) {
            file.read(kept);
            // Reads off the part that was cut, so the file stands after the whole packet.
            for (std::size_t i = kept.size(); i < length; ++i) file.byte();
        } else {
            std::ranges::fill(kept, file.byte());
        }
        if (kept.size() < length) return false;
        bytes = bytes.subspan(length);
    }
    return true;
}

void Put_literal_packet(std::FILE* file, Const_byte_span bytes)
{
    if (bytes.empty()) return;
    Put_file_byte(file, bytes.size() - 1);
    Put_bytes(file, bytes);
}

void Put_run_packet(std::FILE* file, Const_byte_span bytes)
{
    Put_bytes(file, {Run_base - static_cast<int>(bytes.size()), bytes.front()});
}
