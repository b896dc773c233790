#pragma once

#include "core/clock.h"
#include "core/picture/block.h"

#include <ctime>
#include <functional>
#include <string>
#include <vector>

/// The machine as the program meets them in a test. The linker routes the program's calls of the
/// functions that tests/CMakeLists.txt names through here, so the program needs no seam of its own.
struct Simulated_machine {
    Ticks ticks = 1000;  ///< Moves only when the program sleeps or polls.
    std::time_t date = 0;

    Image_buffer display;  ///< What has been sent to the display, in display pixels.
    int update_count = 0;
    std::size_t largest_allocation = SIZE_MAX;                        ///< In bytes; `new` fails beyond it.
    std::function<bool()> refuses_allocation = [] { return false; };  ///< Asked at every other `new`.
    std::function<bool(Size)> refuses_mode = [](Size) { return false; };
    std::string menu_directory = "/nowhere";       ///< Stands in for the directory of the handheld's menu program.
    std::vector<std::string> png_transformations;  ///< What libpng was asked to do to the rows that it reads.

    std::function<void()> before_poll = [] {};
    std::function<void()> after_sleep = [] {};
};

/// While this is null, every call goes straight to the real function.
extern Simulated_machine* Machine;
