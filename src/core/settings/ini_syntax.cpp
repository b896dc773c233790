/*
 * Reads, compares and rewrites single lines of the text settings file. For reading, a line is
 * normalized first, and its name or value is then taken from that form. For writing, the original
 * line is the template: only the value is exchanged, so that the user's spacing and comments
 * survive.
 */
#include "core/settings/ini_syntax.h"

#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::size_t Longest_line = 1023;
// The length is given because the set includes a NUL, at which a plain C string would end.
constexpr std::string_view Line_ends{"\r\n\0", 3};

/// Takes from the front of the text the characters that pass the test.
std::string_view Take_while(std::string_view& text, auto&& test)
{
    const std::string_view taken = text.substr(0, std::ranges::find_if_not(text, test) - text.begin());
    text.remove_prefix(taken.size());
    return taken;
}

bool INI_is_value_char(char c)
{
    return To_lower(c) != To_upper(c) || (c >= '0' && c <= '9') || c == '$' || c == '-' || c == '.';
}

/// Takes from the front of a line all that stands before its value.
std::string Take_key_part(std::string_view& line)
{
    // The part includes the blanks after the "=". With nothing after them it is the whole line;
    // with no "=" at all, `npos + 1` wraps to 0 and only leading blanks are taken.
    const std::string_view key = line.substr(0, line.find_first_not_of(" \t", line.find('=') + 1));
    line.remove_prefix(key.size());
    return std::string(key);
}

template <typename Number>
std::errc Parse_digits(std::string_view digits, int base, int& value)
{
    Number number = 0;
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, number, base);
    value = static_cast<int>(number);
    // Digits must fill the whole text: "12x" is invalid, while a number that is merely too large
    // reports out of range.
    return result.ptr == end ? result.ec : std::errc::invalid_argument;
}

std::errc INI_parse_value(std::string_view text, int& value)
{
    // Only lower-case words match. A lone "$" counts as 0.
    value = text == "yes" || text == "y";
    if (value != 0 || text == "no" || text == "n" || text == "$") return {};
    if (!text.starts_with('$')) return Parse_digits<std::int32_t>(text, 10, value);
    if (text != To_upper(text)) return std::errc::invalid_argument;
    // Parsed as unsigned so that all 32 bits can be given: $FFFFFFFF becomes -1.
    return Parse_digits<std::uint32_t>(text.substr(1), 16, value);
}

}  // namespace

std::optional<std::string> INI_read_line(std::FILE* file)
{
    std::string line;
    // A longer line comes back in pieces, the next call going on where this one stopped. The line
    // end is kept.
    while (line.size() < Longest_line && !line.ends_with('\n')) {
        const int c = std::getc(file);
        if (c == EOF) break;
        line += static_cast<char>(c);
    }
    if (line.empty()) return std::nullopt;
    return line;
}

std::string INI_normalize_line(std::string_view line, Ini_comments comments)
{
    line = line.substr(0, line.find_first_of(Line_ends));
    if (comments == Ini_comments::Cut) line = line.substr(0, line.find_first_of("#;"));
    line = line.substr(0, line.find_last_not_of(" \t") + 1);

    // " Skin_file = My skin.png" becomes "SKIN_FILE=My skin.png": the value keeps its case and
    // inner spaces, but loses tabs.
    const bool has_value = line.find('=') != std::string_view::npos;
    std::string normal = To_upper(has_value ? Take_key_part(line) : line);
    std::erase(normal, ' ');
    if (has_value) normal += line;
    std::erase(normal, '\t');
    return normal;
}

bool INI_line_names(std::string_view line, std::string_view name, Ini_comments comments)
{
    return INI_normalize_line(line, comments).find(To_upper(name)) != std::string::npos;
}

std::string INI_value_of(std::string_view line, Ini_comments comments)
{
    const std::string normal = INI_normalize_line(line, comments);
    return normal.substr(normal.find('=') + 1);
}

Ini_numbers INI_parse_values(std::string_view text)
{
    Ini_numbers numbers;
    while (!text.empty()) {
        const std::string_view item = Take_while(text, [](char c) { return c != ','; });
        const std::errc error = INI_parse_value(item, numbers.values.emplace_back());
        // One bad item discards the values before it. An empty item between two commas is bad, but
        // a comma at the end adds nothing.
        if (error != std::errc{}) return {.too_long = error == std::errc::result_out_of_range};
        if (!text.empty()) text.remove_prefix(1);
    }
    return numbers;
}

std::string INI_format_values(std::string_view line, std::span<const int> values, bool as_yes_or_no)
{
    std::string result = Take_key_part(line);
    for (const int& value : values) {
        // Iterating by reference lets the address tell the first value, which has no separator
        // before it. With 42 and 43, "20,$1F ; x" becomes "42,$2B ; x": each number keeps its
        // base.
        if (&value != values.data()) result += Take_while(line, [](char c) { return !INI_is_value_char(c); });

        const bool was_hexadecimal = Take_while(line, INI_is_value_char).starts_with('$');
        if (as_yes_or_no) {
            result += value != 0 ? "yes" : "no";
        } else {
            result += was_hexadecimal ? Format("$%X", value) : Format("%d", value);
        }
    }
    return result += line;
}

std::string INI_replace_string_value(std::string_view line, std::string_view text)
{
    std::string result = Take_key_part(line);
    Take_while(line, INI_is_value_char);
    // What followed a line end in the name of a directory would be read back as a key.
    result += text.substr(0, text.find_first_of(Line_ends));
    return result += line;
}
