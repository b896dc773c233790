#pragma once

#include <string>
#include <vector>

struct Picture_argument {
    std::string directory;  ///< Canonical, and ending with '/'.
    std::string file_name;
};

/// Applies the options over the settings, which have been read, and returns the pictures named: the main one, then the
/// spare one. The first argument is the program's own path. A request for help, or a bad argument, ends the program.
std::vector<Picture_argument> Analyze_command_line(const std::vector<std::string>& arguments);
