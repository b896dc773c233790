#pragma once

#include "core/geometry.h"

#include <string>

/// Decides which characters a field takes, and which keyboard pops up for it.
enum class Input_type { Text, Integer, File_name, Decimal, Hexadecimal };

constexpr int Max_input_length = 255;

/// Edits a text in the top window, with the keys or an on-screen keyboard, and prints the result there. Tells whether
/// the user confirmed; if not, the text is as it was when the editing began. Begun with the right mouse button, the
/// editing begins with an empty text. Leaves the mouse cursor as it found it.
bool Read_text_input_limited(Point at, std::string& text, int visible_length, int max_length, Input_type type,
                             int decimals = 0);

/// A file name may grow beyond the visible length; any other text may not.
bool Read_text_input(Point at, std::string& text, int visible_length, Input_type type);

/// The decimal number that the text starts with, after any blanks; 0 when there is none.
int Leading_integer(const std::string& text);

/// With at most that many decimals and no needless zeros, padded on the left to `width` characters.
std::string Format_float_right_aligned(double value, int decimals, int width);
