#pragma once

#include <string>

// The fonts of the text tool: first the bitmap fonts, then the TrueType ones, each by label.
// They are known by their place in the list, from 0.

/// A label is the start of the file's name, padded with blanks. That of a TrueType font ends with "TT".
constexpr int Font_label_length = 19;

/// Whether the text window offers the TrueType settings.
constexpr bool TrueType_available = true;

extern int Nb_fonts;

/// Starts TrueType support, and lists the fonts folder of the data directory.
void Scan_font_directory();

/// Ignores a file whose extension is not that of a font, and one that is listed already.
void Add_font(const std::string& path);

/// For a place outside the list: an empty path, false, and a blank label.
std::string Font_list_path(int font);
bool Font_list_is_truetype(int font);
std::string Font_list_label(int font);
