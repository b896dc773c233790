#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/video_modes.h"
#include "core/surface.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct Screen_mode {
    Size size;  ///< In display pixels.
    bool fullscreen = false;
    Pixel_scaler scaler = Pixel_scaler::Simple;
};

/// The settings and the command line write `Pixel_ratio` too, so that does not tell what is installed.
std::optional<Screen_mode> Installed_mode;

/// How often a window had to be enlarged since one was last of a comfortable size.
int Small_window_count = 0;
constexpr int Most_window_corrections = 20;

bool Is_too_small(const Screen_mode& mode)
{
    return !Fits_in(Minimum_display_size(mode.scaler), mode.size);
}

/// Enlarges a window to what its scaler needs, or gives up the scaler when the window manager keeps shrinking it.
void Correct_window(Screen_mode& mode)
{
    if (Small_window_count > Most_window_corrections && Is_too_small(mode) && mode.scaler != Pixel_scaler::Simple) {
        Show_text_message("Error!", "Your WM is forcing Quoril to resize to something smaller than the minimal "
                                    "resolution.\nQuoril switched to a smaller\npixel scaler to avoid problems"
                                    "                     ");
        mode.scaler = Pixel_scaler::Simple;
    }

    const Size minimum = Minimum_display_size(mode.scaler);
    if (mode.size.width > minimum.width && mode.size.height > minimum.height) Small_window_count = 0;
    if (mode.size.width < minimum.width) ++Small_window_count;
    if (mode.size.height < minimum.height) ++Small_window_count;
    mode.size = {std::max(mode.size.width, minimum.width), std::max(mode.size.height, minimum.height)};
}

/// The system's pointer stays enabled, for absolute positions from the touch screen, but shows nothing.
void Make_system_pointer_invisible()
{
    static SDL_Cursor* cursor = nullptr;  // SDL frees the current one when it quits.
    Uint8 nothing = 0;
    SDL_ShowCursor(SDL_ENABLE);
    SDL_FreeCursor(cursor);
    cursor = SDL_CreateCursor(&nothing, &nothing, 1, 1, 0, 0);
    SDL_SetCursor(cursor);
}

/// Writes back the size that SDL really gave. After a refusal there is no surface.
bool Set_mode_SDL(Screen_mode& mode)
{
    const Uint32 flags = SDL_RESIZABLE | (mode.fullscreen ? SDL_FULLSCREEN : 0);
    Screen_SDL = SDL_SetVideoMode(mode.size.width, mode.size.height, 8, flags);
    if (!Screen_SDL) {
        Trace("Error: Unable to change video mode!");
        return false;
    }

    const Size obtained = Pixels_of(*Screen_SDL).size();
    if (obtained != mode.size) Trace("Error: Got a different video mode than the requested one!");
    mode.size = obtained;
    Make_system_pointer_invisible();
    return true;
}

[[noreturn]] void End_for_lack_of_screen(Size size)
{
    std::printf("Error: Unable to open a screen of %dx%d pixels in 256 colors.\n", size.width, size.height);
    End_program(Number_of(Error_code::Mode_disabled));
}

int Wanted_menu_factor()
{
    enum Menu_ratio { Unscaled, Largest, Moderate };
    const int largest = std::min(Screen_width / Min_screen_size.width, Screen_height / Min_screen_size.height);
    const int block_side = std::max(Pixel_width, Pixel_height);
    switch (Config.Menu_ratio) {
    case Unscaled: return 1;
    case Largest: return largest;
    case Moderate: return largest - 1;
    default: return std::min(largest > block_side ? largest / block_side : largest, std::abs(Config.Menu_ratio));
    }
}

void Compute_menu_factors()
{
    Menu_factor_X = Menu_factor_Y = std::max(1, Wanted_menu_factor());

    // Where there is room, the menu keeps its proportions on pixels that are not square.
    if (Pixel_height > Pixel_width && Screen_width >= 2 * Min_screen_size.width * Menu_factor_X) Menu_factor_X *= 2;
    if (Pixel_width > Pixel_height && Screen_height >= 2 * Min_screen_size.height * Menu_factor_Y) Menu_factor_Y *= 2;
}

int Find_current_full_screen_mode()
{
    for (int index = 1; index < std::ssize(Video_mode); ++index) {
        const Size size = Video_mode[index].size;
        if (size.width / Pixel_width == Screen_width && size.height / Pixel_height == Screen_height) return index;
    }
    return 0;
}

/// Makes everything follow the mode that `Screen_SDL` is in.
void Install_mode(const Screen_mode& mode)
{
    const Point pointer_on_display{Mouse_X * Pixel_width, Mouse_Y * Pixel_height};

    Installed_mode = mode;
    Pixel_ratio = mode.scaler;
    const Size block = Scaler_pixel_size[mode.scaler];
    Pixel_width = block.width;
    Pixel_height = block.height;
    Screen_width = mode.size.width / Pixel_width;
    Screen_height = mode.size.height / Pixel_height;
    Install_backend(Pixels_of(*Screen_SDL), block);
    Fill_screen_margins(MC_Black);
    Send_palette_to_screen(Main_palette);
    Mark_whole_screen();

    if (!mode.fullscreen) Video_mode[0].size = mode.size;
    Current_resolution = mode.fullscreen ? Find_current_full_screen_mode() : 0;

    Compute_menu_factors();
    Compute_palette_cell_layout();
    Compute_menu_position();

    Mouse_X = std::min(pointer_on_display.x / Pixel_width, Screen_width - 1);
    Mouse_Y = std::min(pointer_on_display.y / Pixel_height, Screen_height - 1);
    if (mode.fullscreen) Warp_system_pointer();
    Fit_views_to_screen();
    Resize_width = Resize_height = 0;
}

/// SDL has closed the old screen by the time it refuses a new one.
void Reopen_previous_mode(Size refused)
{
    std::optional<Screen_mode> previous = Installed_mode;
    if (!previous || !Set_mode_SDL(*previous)) End_for_lack_of_screen(refused);
    Install_mode(*previous);
}

}  // namespace

bool Apply_screen_mode(Size size, bool fullscreen, Pixel_scaler scaler)
{
    Screen_mode mode{size, fullscreen, scaler};
    if (!fullscreen) {
        Correct_window(mode);
    } else if (Is_too_small(mode)) {
        if (Installed_mode) return false;
        mode.scaler = Pixel_scaler::Simple;
        if (Is_too_small(mode)) End_for_lack_of_screen(size);
    }

    // A window that has shrunk needs its mode set again, even to get back the size that it had.
    const bool same_display =
        Installed_mode && mode.size == size && Installed_mode->size == size && Installed_mode->fullscreen == fullscreen;
    if (same_display && Installed_mode->scaler == mode.scaler) return true;

    if (!same_display && !Set_mode_SDL(mode)) {
        Reopen_previous_mode(mode.size);
        return false;
    }
    Install_mode(mode);
    return true;
}

bool Apply_video_mode(int index, Pixel_scaler scaler)
{
    return Apply_screen_mode(Video_mode[index].size, Video_mode[index].fullscreen, scaler);
}

void Compute_menu_position()
{
    Menu_Y = Screen_height - (Menu_is_visible ? Menu_height * Menu_factor_Y : 0);
    Menu_status_Y = Screen_height - Glyph_side * Menu_factor_Y;
}
