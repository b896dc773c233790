/*
 * Holds the screen's layout and hands changed areas and colours to SDL. Marked areas gather in two
 * pending rectangles, clipped to the screen, until Flush_screen_updates sends each one in display
 * pixels and empties it. While there is no surface, whatever would go to SDL is dropped.
 */
#include "screen/display/screen.h"

#include "core/color/levels.h"
#include "core/surface.h"
#include "screen/gui_text.h"

#include <algorithm>
#include <utility>

SDL_Surface* Screen_SDL = nullptr;
int Pixel_width = 1, Pixel_height = 1;
int Screen_width = 0, Screen_height = 0;
int Menu_factor_X = 1, Menu_factor_Y = 1;
int Menu_Y = 0;
int Menu_status_Y = 0;

namespace {

constexpr int Status_text_left = 18;  ///< In menu units.

Rect Dirty_rectangle;
Rect Dirty_status_line;

void Grow_to_include(Rect& pending, Rect area)
{
    area = Intersection(area, Screen_bounds());
    if (area.empty()) return;
    // An empty rectangle still has a corner, and without this the union would stretch to it.
    if (pending.empty()) pending = area;
    pending = Rect_between({std::min(pending.x, area.x), std::min(pending.y, area.y)},
                           {std::max(pending.right(), area.right()), std::max(pending.bottom(), area.bottom())});
}

void Send(Rect& pending)
{
    // The screen may have shrunk since the area was marked.
    const Rect area = Intersection(std::exchange(pending, {}), Screen_bounds());
    // SDL takes four zeros as the whole surface, so an empty area must not reach it. The pending
    // area is already cleared here, even when nothing is sent.
    if (area.empty() || !Screen_SDL) return;
    SDL_UpdateRect(Screen_SDL, area.x * Pixel_width, area.y * Pixel_height, area.width * Pixel_width,
                   area.height * Pixel_height);
}

void Set_screen_colors(std::span<SDL_Color> colors, int first)
{
    if (!Screen_SDL) return;
    SDL_SetPalette(Screen_SDL, SDL_PHYSPAL | SDL_LOGPAL, colors.data(), first, static_cast<int>(colors.size()));
}

}  // namespace

void Fill_screen_margins(Color color)
{
    if (!Screen_SDL) return;
    const Block_view display = Pixels_of(*Screen_SDL);
    const Size used{Screen_width * Pixel_width, Screen_height * Pixel_height};
    // Both margins cover the bottom-right corner, in the same colour. A display 641 wide with
    // pixels 2 wide has 320 screen pixels, uses 640 and leaves a right margin of 1.
    for (const Rect margin : {Rect{used.width, 0, display.width - used.width, display.height},
                              Rect{0, used.height, display.width, display.height - used.height}}) {
        if (margin.empty()) continue;
        Fill_block(display.part(margin), color);
        SDL_UpdateRect(Screen_SDL, margin.x, margin.y, margin.width, margin.height);
    }
}

void Send_palette_to_screen(Palette& palette)
{
    for (Rgb& rgb : palette) rgb = Round_to_RGB_levels(rgb);
    Set_screen_palette(palette);
}

void Set_screen_color(Color index, Rgb rgb)
{
    SDL_Color color = To_sdl_color(rgb);
    Set_screen_colors({&color, 1}, index);
}

void Set_screen_palette(const Palette& palette)
{
    std::array colors = To_sdl_colors(palette);
    Set_screen_colors(colors, 0);
}

void Add_dirty_rectangle(Rect area)
{
    Grow_to_include(Dirty_rectangle, area);
}

void Mark_whole_screen()
{
    // Replaces the pending area without a union, since marks are clipped to these bounds anyway.
    Dirty_rectangle = Screen_bounds();
}

Rect Status_line_area(int column, int length)
{
    // With a factor of 2, column 2 starts at (18 + 2 * 8) * 2 = 68, and 3 characters are 48 wide.
    return {(Status_text_left + column * Glyph_side) * Menu_factor_X, Menu_status_Y,
            length * Glyph_side * Menu_factor_X, Glyph_side * Menu_factor_Y};
}

void Add_dirty_status_range(int column, int length)
{
    Grow_to_include(Dirty_status_line, Status_line_area(column, length));
}

void Flush_screen_updates()
{
    Send(Dirty_rectangle);
    Send(Dirty_status_line);
}
