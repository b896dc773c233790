#pragma once

#include <string>
#include <vector>

/// Brings every level up and shows the first screen, with the pictures of a crashed run or of the command line.
/// False when SDL cannot start; any other failure ends the program.
[[nodiscard]] bool Init_program(const std::vector<std::string>& arguments);
