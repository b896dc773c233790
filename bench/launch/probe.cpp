// Loaded into a program in front of SDL. It lets as many passes go by as PROBE_IDLE says, after the first poll,
// and ends the program with the number of those that changed the screen or sent a part of it to the display.

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace {

int Passes = 0;
int Busy_passes = 0;
bool Display_was_updated = false;
std::size_t Last_screen_hash = 0;

std::size_t Screen_hash()
{
    const SDL_Surface& screen = *SDL_GetVideoSurface();
    const std::string_view pixels(static_cast<const char*>(screen.pixels), std::size_t{screen.pitch} * screen.h);
    return std::hash<std::string_view>{}(pixels);
}

}  // namespace

void SDL_UpdateRect(SDL_Surface* /*screen*/, Sint32 /*x*/, Sint32 /*y*/, Uint32 /*width*/, Uint32 /*height*/)
{
    Display_was_updated = true;
}

void SDL_PumpEvents()
{
    // The first passes still bring the status bar up to date.
    constexpr int Settling_passes = 3;
    static const int idle_passes = std::atoi(std::getenv("PROBE_IDLE"));
    if (idle_passes == 0) _exit(0);

    const std::size_t hash = Screen_hash();
    if (++Passes > Settling_passes && (Display_was_updated || hash != Last_screen_hash)) ++Busy_passes;
    if (Passes == Settling_passes + idle_passes) _exit(Busy_passes);
    Last_screen_hash = hash;
    Display_was_updated = false;
}
