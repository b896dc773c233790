#pragma once

#include <optional>
#include <span>
#include <string_view>

// The two windows that a script fills with contents of its own. Both leave the mouse cursor as they found it.

/// A button for each label. Gives the place of the chosen one, or nothing after the cancel key.
std::optional<int> Run_select_box(std::string_view title, std::span<const std::string_view> labels);

/// A row of an input box. One that runs from 0 to 1 without decimals is a check box. With negative decimals it is a
/// radio button, in a group with all that have the same.
struct Input_setting {
    std::string_view label;
    double value = 0;
    double minimum = 0;
    double maximum = 0;
    double decimals = 0;
};

constexpr int Max_input_settings = 9;
constexpr int Max_input_decimals = 15;

/// Rounds the values, brings them into their ranges and edits them in place, so that the edits outlast a Cancel.
/// Tells whether the user confirmed.
bool Run_input_box(std::string_view title, std::span<Input_setting> settings);
