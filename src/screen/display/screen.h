#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"

enum class Pixel_scaler;
struct SDL_Surface;

/// The 8-bit display surface, which SDL owns; null until the first mode is set.
extern SDL_Surface* Screen_SDL;

extern int Pixel_width, Pixel_height;     ///< Display pixels for each screen pixel.
extern int Screen_width, Screen_height;   ///< In screen pixels.
extern int Menu_factor_X, Menu_factor_Y;  ///< Screen pixels for each unit of a window or of the menu.

/// The first screen row of the menu, which is the height of the picture area.
extern int Menu_Y;

/// The first screen row of the status line, whether the menu is shown or not.
extern int Menu_status_Y;

inline Rect Screen_bounds()
{
    return {0, 0, Screen_width, Screen_height};
}

/// The screen pixels of one unit.
inline Size Menu_cell()
{
    return {Menu_factor_X, Menu_factor_Y};
}

/// Sets the video mode, in display pixels, and the scaler, and lays out the menu and the views for them.
/// A window too small for the scaler is enlarged, and a first mode too small for it gets the simple scaler.
/// False when a full screen is too small for it, or when SDL refuses the mode; the previous mode then stays, and with
/// none to go back to the program ends. The caller redraws in either case.
[[nodiscard]] bool Apply_screen_mode(Size size, bool fullscreen, Pixel_scaler scaler);

/// The same for an entry of `Video_mode`.
bool Apply_video_mode(int index, Pixel_scaler scaler);

/// Sets `Menu_Y` and `Menu_status_Y` for the bars that are shown.
void Compute_menu_position();

/// Fills and updates what is left of the display to the right of the last whole screen pixel and below it.
void Fill_screen_margins(Color color);

/// Rounds the palette in place to the RGB levels, and makes it the screen's.
void Send_palette_to_screen(Palette& palette);

/// Sets entries of the screen's palette as they are given.
void Set_screen_color(Color index, Rgb rgb);
void Set_screen_palette(const Palette& palette);

// Drawing only reaches the display once its area has been marked and then flushed.

/// Marks an area in screen pixels. An empty one marks nothing.
void Add_dirty_rectangle(Rect area);
void Mark_whole_screen();

/// The screen area of a run of characters of the status line.
Rect Status_line_area(int column, int length);

/// Marks such a run. It is sent on its own, so that the coordinates do not stretch the pointer's area down to them.
void Add_dirty_status_range(int column, int length);

/// Sends what has been marked to the display.
void Flush_screen_updates();
