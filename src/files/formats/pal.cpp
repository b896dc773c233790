/*
 * Reads palettes as text or as raw 6-bit components, choosing by the signature, and writes them as
 * text. The text is parsed as a plain series of numbers, so line breaks count only as white space.
 */
#include "files/formats/pal.h"

#include "files/formats/vga_palette.h"

#include <cstdlib>

namespace {

constexpr std::string_view Signature = "JASC-PAL";
constexpr int Version = 100;
constexpr std::int64_t Longest_text = 65536;  ///< Far more than 256 colours take.

/// Moves `text` past the number.
long long Read_number(const char*& text)
{
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    // When there is no number to read, `strtoll` leaves `end` at the start of the text.
    Require(end != text);
    text = end;
    return number;
}

void Parse_text(const char* text, Palette& palette)
{
    Require(Read_number(text) == Version);
    const long long count = Read_number(text);
    Require(count >= 0 && count <= Color_count);
    const auto component = [&] { return static_cast<std::uint8_t>(Read_number(text)); };
    // Values in braces are evaluated from left to right, which keeps red, green and blue in order.
    for (Rgb& entry : std::span(palette).first(count)) entry = {component(), component(), component()};
}

}  // namespace

Match Detect_PAL(File_reader& file)
{
    return file.matches(Signature) ? Match::Certain : Match_if(file.size() == sizeof(Palette), Match::Guess);
}

void Load_PAL(Load_save_context& context, File_reader& file)
{
    if (file.matches(Signature)) {
        Parse_text(file.text(std::min(file.remaining(), Longest_text)).c_str(), context.palette);
    } else {
        // The test for the signature has already read from the file.
        file.seek(0);
        Read_6bit_palette(file, context.palette);
    }
}

void Save_PAL(const Load_save_context& context, std::FILE* file)
{
    Put_text(file, "JASC-PAL\n0100\n256\n");
    for (const Rgb entry : context.palette) std::fprintf(file, "%d %d %d\n", entry.red, entry.green, entry.blue);
}
