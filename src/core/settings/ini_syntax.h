#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The lines of the text settings file: "key = value ; comment".

/// A path may hold '#' and ';', so the lines of most text values are taken whole.
enum class Ini_comments { Cut, Kept };

/// The next line with its line end; none at the end of the file. A very long one comes in pieces.
std::optional<std::string> INI_read_line(std::FILE* file);

/// Puts the key in upper case and takes out its blanks, those round the value, every tab and the line end.
std::string INI_normalize_line(std::string_view line, Ini_comments comments);
/// Whether the name stands anywhere in the normalised line.
bool INI_line_names(std::string_view line, std::string_view name, Ini_comments comments);
/// What follows the first '=' of the normalised line; all of it when there is none.
std::string INI_value_of(std::string_view line, Ini_comments comments);

struct Ini_numbers {
    std::vector<int> values;  ///< Empty when the text is malformed.
    bool too_long = false;    ///< One of them does not fit in 32 bits.
};
/// Parses values that are separated by commas: "yes", "y", "no", "n", '$' and hexadecimal digits, or a decimal number.
Ini_numbers INI_parse_values(std::string_view text);

// Both give a line of the template, which must hold a '=', with other values in it and all else kept.
std::string INI_format_values(std::string_view line, std::span<const int> values, bool as_yes_or_no);
std::string INI_replace_string_value(std::string_view line, std::string_view text);
