/*
 * Builds the table of video modes that other code addresses by index. A fixed list of sizes and
 * then the sizes that SDL lists pass through one filter, which drops those that are too small,
 * already present or refused by SDL. Registering empties and sorts the table, so an index kept
 * from before may mean another mode afterwards.
 */
#include "core/settings/video_modes.h"

#include "core/error.h"
#include "core/text.h"

#include <SDL_video.h>

#include <algorithm>
#include <cstdint>
#include <utility>

int Current_resolution = 0;
bool Resolution_in_command_line = false;

namespace {

constexpr int Video_mode_limit = 100;
constexpr Size Handheld_screen_size{320, 240};
constexpr Video_mode_entry Window_mode{.size = Default_window_size, .fullscreen = false};

/// Appends a full-screen mode, if it is new and the display can show it.
void Offer_video_mode(Size size)
{
    if (size.width < Min_screen_size.width || size.height < Min_screen_size.height) return;
    // Only the size is compared, so one that is in both lists gets a single entry.
    if (std::ranges::find(Video_mode, size, &Video_mode_entry::size) != Video_mode.end()) return;
    // SDL answers 0 when it supports the size at no depth. Another depth than 8 is accepted.
    if (SDL_VideoModeOK(size.width, size.height, 8, SDL_FULLSCREEN) == 0) return;

    if (Video_mode.size() + 1 >= Video_mode_limit) {
        Trace("Error! Attempt to create too many videomodes. Maximum is:", Video_mode_limit);
        return;
    }
    Video_mode.push_back({.size = size});
}

void Offer_well_known_modes()
{
    // Must be offered first: the sort leaves the first entry alone, which makes this the default
    // where the display has it. The loop below meets the size again, and it is dropped as a
    // duplicate.
    Offer_video_mode(Handheld_screen_size);
    for (const int width : {320, 360, 400}) {
        for (const int height : {200, 224, 240, 256, 270, 282, 300, 360, 400, 448, 480, 512, 540, 564, 600}) {
            Offer_video_mode({width, height});
        }
    }
    for (const int height : {224, 240, 256, 270, 300, 350, 400, 448, 480, 512, 540, 564, 600}) {
        Offer_video_mode({640, height});
    }
    Offer_video_mode({800, 600});
    Offer_video_mode({1024, 768});
}

void Offer_modes_of_display()
{
    constexpr std::intptr_t any_size_will_do = -1;
    SDL_Rect** listed = SDL_ListModes(nullptr, SDL_FULLSCREEN);
    // Null means no modes and -1 means any size; neither is a list that can be walked.
    if (!listed || reinterpret_cast<std::intptr_t>(listed) == any_size_will_do) return;

    // SDL may reuse the list while it checks a mode.
    std::vector<Size> sizes;
    for (; *listed; ++listed) sizes.push_back({(*listed)->w, (*listed)->h});
    for (const Size size : sizes) Offer_video_mode(size);
}

bool Compare_video_modes(const Video_mode_entry& a, const Video_mode_entry& b)
{
    return std::pair(a.size.width, a.size.height) < std::pair(b.size.width, b.size.height);
}

}  // namespace

std::vector<Video_mode_entry> Video_mode{Window_mode};

void Register_video_modes()
{
    Video_mode.clear();
    Offer_well_known_modes();
    Offer_modes_of_display();
    // Keeps index 0 valid, and also the `begin() + 1` of the sort.
    if (Video_mode.empty()) Video_mode.push_back(Window_mode);
    std::sort(Video_mode.begin() + 1, Video_mode.end(), Compare_video_modes);
}

std::string Video_mode_label(int index)
{
    const Video_mode_entry& mode = Video_mode[index];
    return mode.fullscreen ? Format("%dx%d", mode.size.width, mode.size.height) : "window";
}

std::optional<int> Find_video_mode_by_label(std::string_view label)
{
    for (int index = 0; index < std::ssize(Video_mode); ++index) {
        // A window is passed over, so the label "window" finds nothing.
        if (Video_mode[index].fullscreen && Equal_ignoring_case(Video_mode_label(index), label)) return index;
    }
    return std::nullopt;
}

Size Minimum_display_size(Pixel_scaler scaler)
{
    // With blocks of 2 by 2, the minimum of 320x200 becomes 640x400.
    const Size block = Scaler_pixel_size[scaler];
    return {Min_screen_size.width * block.width, Min_screen_size.height * block.height};
}
