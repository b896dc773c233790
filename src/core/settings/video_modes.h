#pragma once

#include "core/geometry.h"
#include "core/settings/config.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The smallest screen that the interface fits on, in screen pixels.
constexpr Size Min_screen_size{320, 200};

constexpr Size Default_window_size{640, 480};

/// The user's opinion of a full-screen mode. An unsupported one cannot be set.
enum class Mode_rating { Perfect, Ok, Imperfect, Unsupported };

struct Video_mode_entry {
    Size size;  ///< In display pixels.
    bool fullscreen = true;
    Mode_rating rating = Mode_rating::Ok;  ///< Never changed for a window.
};

/// Never empty. The first is the default, and the others follow by width, then by height.
/// All are full screen, except on a display that has no such mode: there the only entry is a window.
extern std::vector<Video_mode_entry> Video_mode;

extern int Current_resolution;  ///< An index into `Video_mode`.

/// The command line chose the mode, so the pictures that it names must not change it.
extern bool Resolution_in_command_line;

/// Fills the list with the modes that SDL can open in 256 colours.
void Register_video_modes();

/// Such as "320x240", or "window".
std::string Video_mode_label(int index);

/// The full-screen mode of that label, whatever its case.
std::optional<int> Find_video_mode_by_label(std::string_view label);

/// The smallest display that the interface fits on with that scaler, in display pixels.
Size Minimum_display_size(Pixel_scaler scaler);
