// The image library makes a surface of whatever size a file announces before it reads a pixel, and a few bytes can
// announce a gigabyte. A handheld has not the memory for such a surface, so there the library gives up at once. Here
// it would get the memory, and the fuzzer would take that for a fault of ours. So the targets ask for surfaces as the
// handhelds do: every call, from the library too, comes here before it reaches SDL.

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t Largest_surface = 16 << 20;  ///< In bytes, a quarter of the smaller handheld's memory.

}  // namespace

extern "C" SDL_Surface* SDL_CreateRGBSurface(Uint32 flags, int width, int height, int depth, Uint32 red_mask,
                                             Uint32 green_mask, Uint32 blue_mask, Uint32 alpha_mask)
{
    using Create = decltype(&SDL_CreateRGBSurface);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateRGBSurface"));

    // Nor does any machine have the memory for a side below 0, which SDL would multiply as if it had.
    const std::uint64_t bytes_per_pixel = (std::max(depth, 0) + 7) / 8;
    if (width < 0 || height < 0 || std::uint64_t(width) * std::uint64_t(height) * bytes_per_pixel > Largest_surface) {
        SDL_OutOfMemory();
        return nullptr;
    }
    return create(flags, width, height, depth, red_mask, green_mask, blue_mask, alpha_mask);
}
