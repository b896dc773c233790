#pragma once

#include <optional>
#include <string_view>

// Each of these waits for the user's answer, and leaves the mouse cursor as it found it.

/// A large window for up to twelve lines, which are wrapped at blanks.
void Show_text_message(std::string_view title, std::string_view text);

/// One line.
void Show_warning(std::string_view message);

/// Tells that something was given up for lack of memory.
void Warn_not_enough_memory();

/// A number of up to four digits; nothing when the user cancels.
std::optional<int> Ask_number(std::string_view message, int initial_value);

/// Yes or no. The message may have several lines.
[[nodiscard]] bool Ask_confirmation(std::string_view message);
