/*
 * Stands between the program and the clock, display, allocator and some libpng calls, so that a
 * test can steer and observe them. Each __wrap_ function consults the global Machine and goes on
 * to its __real_ counterpart where the real effect is still wanted. Time is counted and not waited
 * for: a pump adds one tick, and a delay adds its length. Polls and sleeps also call the test's
 * hooks, and updates of the screen are copied into Machine->display.
 */
#include "support/simulated_machine.h"

#include "core/scoped.h"
#include "core/surface.h"

#include <SDL.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <new>
#include <string_view>
#include <utility>

Simulated_machine* Machine = nullptr;

// Raised by a pump and lowered by the next taking of events, so before_poll runs once after a
// pump, however often the queue is then read.
static bool Events_were_pumped = false;

static constexpr std::string_view Menu_directory = "/usr/gp2x";

static bool Has_stand_in(std::string_view path)
{
    return Machine && path.starts_with(Menu_directory);
}

static std::string Stand_in_for(const char* path)
{
    // Needs a path that Has_stand_in accepted, since it drops the prefix unchecked: /usr/gp2x/a
    // becomes /nowhere/a with the default menu_directory.
    return Machine->menu_directory + (path + Menu_directory.size());
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker dictates these names.
extern "C" {

decltype(time) __real_time;
decltype(chdir) __real_chdir;
decltype(execl) __real_execl;
decltype(SDL_GetTicks) __real_SDL_GetTicks;
decltype(SDL_Delay) __real_SDL_Delay;
decltype(SDL_PumpEvents) __real_SDL_PumpEvents;
decltype(SDL_PeepEvents) __real_SDL_PeepEvents;
decltype(SDL_SetVideoMode) __real_SDL_SetVideoMode;
decltype(SDL_ShowCursor) __real_SDL_ShowCursor;
decltype(SDL_UpdateRect) __real_SDL_UpdateRect;
decltype(png_set_strip_16) __real_png_set_strip_16;
decltype(png_set_strip_alpha) __real_png_set_strip_alpha;
decltype(png_set_packing) __real_png_set_packing;
decltype(png_set_expand_gray_1_2_4_to_8) __real_png_set_expand_gray_1_2_4_to_8;

std::time_t __wrap_time(std::time_t* result)
{
    if (!Machine) return __real_time(result);
    if (result) *result = Machine->date;
    return Machine->date;
}

int __wrap_chdir(const char* path)
{
    return Has_stand_in(path) ? __real_chdir(Stand_in_for(path).c_str()) : __real_chdir(path);
}

// Passes on at most one argument after the program's name.
int __wrap_execl(const char* path, const char* name, ...)
{
    std::va_list arguments;
    va_start(arguments, name);
    const char* const argument = va_arg(arguments, const char*);
    va_end(arguments);
    // Without an argument, the null that ends the caller's list is passed on and ends this one
    // too. The temporary string lives until the call is over.
    return __real_execl(Has_stand_in(path) ? Stand_in_for(path).c_str() : path, name, argument, nullptr);
}

Uint32 __wrap_SDL_GetTicks()
{
    return Machine ? Machine->ticks : __real_SDL_GetTicks();
}

void __wrap_SDL_Delay(Uint32 milliseconds)
{
    if (!Machine) return __real_SDL_Delay(milliseconds);
    Machine->ticks += milliseconds;
    // The hook comes last, so it sees the time at which the sleep ends.
    Machine->after_sleep();
}

void __wrap_SDL_PumpEvents()
{
    if (Machine) {
        ++Machine->ticks;
        Events_were_pumped = true;
    }
    __real_SDL_PumpEvents();
}

// A slow figure pumps events too, but only a poll goes on to take them.
int __wrap_SDL_PeepEvents(SDL_Event* events, int count, SDL_eventaction action, Uint32 mask)
{
    // A peek leaves the flag for the taking that follows. The hook runs before the real call, so
    // events pushed during it can be taken by this same poll.
    if (Machine && action == SDL_GETEVENT && std::exchange(Events_were_pumped, false)) Machine->before_poll();
    return __real_SDL_PeepEvents(events, count, action, mask);
}

SDL_Surface* __wrap_SDL_SetVideoMode(int width, int height, int depth, Uint32 flags)
{
    if (Machine && Machine->refuses_mode({width, height})) return nullptr;
    SDL_Surface* surface = __real_SDL_SetVideoMode(width, height, depth, flags);
    if (Machine && surface) {
        const Scoped_value not_the_programs_memory(Machine->largest_allocation, SIZE_MAX);
        Machine->display = Image_buffer({surface->w, surface->h});
    }
    return surface;
}

// The dummy driver paints the system's pointer into the program's own surface, and puts stale pixels back as it moves.
int __wrap_SDL_ShowCursor(int toggle)
{
    // Only a request to show the pointer is altered; a query passes unchanged.
    return __real_SDL_ShowCursor(toggle == SDL_ENABLE ? SDL_DISABLE : toggle);
}

void __wrap_SDL_UpdateRect(SDL_Surface* surface, Sint32 x, Sint32 y, Uint32 width, Uint32 height)
{
    __real_SDL_UpdateRect(surface, x, y, width, height);
    if (!Machine) return;

    // SDL takes a side of 0 for the whole side, and drops a rectangle that leaves the surface.
    const Block_view pixels = Pixels_of(*surface);
    const Rect area{x, y, width ? static_cast<int>(width) : pixels.width,
                    height ? static_cast<int>(height) : pixels.height};
    // Only an update wholly on the surface is counted and copied: at a width of 320, one of 20
    // pixels from x = 310 is dropped.
    if (Intersection(area, pixels.bounds()) != area) return;

    ++Machine->update_count;
    for (int row = area.y; row <= area.bottom(); ++row)
        std::copy_n(&pixels.at(area.x, row), area.width, &Machine->display.at(area.x, row));
}

static void Note_png_transformation(const char* name)
{
    if (Machine) Machine->png_transformations.emplace_back(name);
}

void __wrap_png_set_strip_16(png_structrp png)
{
    Note_png_transformation("strip 16");
    __real_png_set_strip_16(png);
}

void __wrap_png_set_strip_alpha(png_structrp png)
{
    Note_png_transformation("strip alpha");
    __real_png_set_strip_alpha(png);
}

void __wrap_png_set_packing(png_structrp png)
{
    Note_png_transformation("packing");
    __real_png_set_packing(png);
}

void __wrap_png_set_expand_gray_1_2_4_to_8(png_structrp png)
{
    Note_png_transformation("expand grey");
    __real_png_set_expand_gray_1_2_4_to_8(png);
}
}

void* Real_operator_new(std::size_t size) asm("__real_" OPERATOR_NEW_SYMBOL);
void* Wrapped_operator_new(std::size_t size) asm("__wrap_" OPERATOR_NEW_SYMBOL);

void* Wrapped_operator_new(std::size_t size)
{
    // The size is tested first, so refuses_allocation is not asked about a request that is already
    // too large.
    if (Machine && (size > Machine->largest_allocation || Machine->refuses_allocation())) throw std::bad_alloc();
    return Real_operator_new(size);
}
// NOLINTEND(bugprone-reserved-identifier)
