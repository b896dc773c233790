/*
 * Brings the program from its argument list to a first screen with pictures on it. Directories
 * come first, because the window icon and the later files are looked up through them, then SDL,
 * then the settings, the command line, the skin, the font, the video mode and the pictures, each
 * step using globals that earlier ones have filled. The steps that prepare data run under one
 * guard against running out of memory. Hooks, the first drawing and the signal handlers follow,
 * and only then are pictures recovered or loaded.
 */
#include "app/start_up.h"

#include "app/button_table.h"
#include "app/command_line.h"
#include "app/hooks.h"
#include "app/operation_table.h"
#include "app/recovery.h"
#include "app/signals.h"
#include "app/window_icon.h"
#include "core/color/matching.h"
#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/io/paths.h"
#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/random.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/settings/text_settings.h"
#include "core/settings/video_modes.h"
#include "draw/brush.h"
#include "draw/text/font_list.h"
#include "files/load_save.h"
#include "files/skin_files.h"
#include "menus/effects/sieve_pattern.h"
#include "menus/files/file_buttons.h"
#include "menus/help/banner.h"
#include "menus/page_buttons.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/view.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <utility>

namespace {

// In milliseconds: a held key repeats after 250 ms and then about 31 times a second.
constexpr int Key_repeat_delay = 250;
constexpr int Key_repeat_interval = 32;

std::string Find_program_directory(const std::string& program_path)
{
    std::optional<std::string> directory;
    // Only an absolute path is used as it stands; a bare command name or a relative path goes on
    // to the link that Linux keeps to the running executable. If that fails too, the result is
    // empty wherever Report_error returns.
    if (program_path.starts_with('/')) directory = Copy_directory_part_of_path(program_path);
    if (!directory) directory = Copy_directory_part_of_path("/proc/self/exe");
    if (!directory) Report_error(Error_code::Directory_missing);
    return directory.value_or("");
}

void Choose_directories(const std::string& program_path)
{
    Program_directory = Find_program_directory(program_path);
    // The name is appended without a separator, so Program_directory has to end in a slash:
    // "/opt/quoril/" gives "/opt/quoril/share/quoril/".
    Data_directory = Program_directory + "share/quoril/";
    Config_directory = Program_directory;
    Initial_directory = Working_directory();
    Main_current_directory = Initial_directory;
    Spare_current_directory = Initial_directory;
    Brush_file_directory = Initial_directory;
}

bool Start_SDL()
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        std::puts("Couldn't initialize SDL.");
        return false;
    }
    // SDL sends events only for joysticks that have been opened. The result is not needed: without
    // a joystick the call merely fails.
    SDL_JoystickOpen(0);
    SDL_EnableKeyRepeat(Key_repeat_delay, Key_repeat_interval);
    // Without this, SDL 1.2 leaves the character field of key events empty.
    SDL_EnableUNICODE(1);
    SDL_WM_SetCaption("Quoril", "Quoril");
    // SDL 1.2 wants the icon before the first video mode is set, which happens later, in
    // Open_screen.
    Install_window_icon();
    return true;
}

void Set_up_tools()
{
    Scan_font_directory();
    Build_transparency_tables();
    // The clock counts whole seconds, so two starts within the same second get the same seed.
    Seed_random(static_cast<std::uint32_t>(std::time(nullptr)));
    Setup_menu_buttons();
    Setup_operation_table();
    Setup_default_paintbrushes();
}

void Read_settings()
{
    Register_video_modes();
    // Defaults go in before either file is read, so a setting that no file supplies still has a
    // value.
    Reset_settings_to_defaults();

    const std::optional<Error_code> binary_error = Read_binary_settings(Settings_scope::All);
    // These two errors are only traced and the start goes on; an error from the text settings is
    // reported instead.
    if (binary_error == Error_code::Cfg_corrupt) Trace("Corrupted CFG file.");
    if (binary_error == Error_code::Cfg_unknown_version) Trace("Unknown CFG file version, not loaded.");

    if (const auto error = Read_ini_settings(Config)) Report_error(*error);
    // Has to follow the reading of the text settings, which fill Config.
    if (!Config.Allow_multi_shortcuts) Drop_duplicate_shortcuts();
    Compute_menu_bar_positions();
}

/// Returns the colour ranges that come with the skin.
Gradient_table Load_skin()
{
    Gradient_table gradients{};
    // The configured skin is tried first, then the default one, and only the failure of both is an
    // error. Both attempts write their colour ranges to the same table.
    auto skin = Load_gui_skin(Config.Skin_file, &gradients);
    if (!skin) skin = Load_gui_skin(Default_skin_file, &gradients);
    if (!skin) {
        std::fputs(Gui_loading_error_message.c_str(), stdout);
        Report_error(Error_code::Gui_missing);
    }
    Select_skin(Config.Skin_file, std::move(skin));
    Load_sieve_preset(0);
    Choose_menu_colors(Gfx->Default_palette);

    Main_palette = Gfx->Default_palette;
    Fore_color = Closest_color_any({255, 255, 255});
    Back_color = Closest_color_any({0, 0, 0});
    return gradients;
}

void Load_font()
{
    Menu_font = Load_gui_font(Config.Font_file);
    if (!Menu_font) Menu_font = Load_gui_font(Default_font_file);
    if (!Menu_font) {
        std::printf("Unable to open the default font file: %s\n", Default_font_file);
        Report_error(Error_code::Gui_missing);
    }
}

void Open_screen()
{
    if (!Apply_video_mode(Current_resolution, Pixel_ratio)) Report_error(Error_code::Internal);
}

void Create_pictures(const Gradient_table& gradients)
{
    // The pages take the size of the screen, so the video mode must be set by now.
    if (!Init_main_and_spare_pages({Screen_width, Screen_height})) Report_error(Error_code::Out_of_memory);
    *Main_page().gradients = gradients;
    *Spare_page().gradients = gradients;
    Init_brush(MC_White);
}

void Draw_first_screen()
{
    Compute_magnifier_size();
    Follow_view_change();

    Cursor_shape = Cursor_kind::Drawing;
    Refresh_paintbrush_button_icon();
    Apply_palette_layout();
    Draw_menu();
    Draw_mouse_cursor();
    Press_menu_button(Menu_button_id::Draw, Left_button);
}

void Load_picture(const Picture_argument& picture)
{
    Load_save_context context = Prepare_image_context(picture.file_name, picture.directory);
    Load_image(context);
    Finish_modification();
}

void Load_pictures(const std::vector<Picture_argument>& pictures)
{
    const Cursor_lifted lifted;
    // Loading goes into the main picture. With arguments a and b, b is loaded first and the page
    // button moves it to the spare picture, then a is loaded into the main one. Of more than two,
    // those in between are not loaded. The list must not be empty.
    if (pictures.size() > 1) {
        Load_picture(pictures.back());
        Button_Page();
    }
    Load_picture(pictures.front());

    Redraw_in_main_palette();
    // Cleared after the last of these loads, so the flag holds for the command-line pictures but
    // not for later ones.
    Resolution_in_command_line = false;
}

void Open_pictures(const std::vector<Picture_argument>& pictures)
{
    const Recovery recovery = Recover_previous_session();
    // Recovered work takes precedence: pictures from the command line are not loaded over it. The
    // banner is also skipped when backups are off, as a warning has just been shown.
    if (recovery == Recovery::Pictures_recovered) return;
    if (!pictures.empty()) {
        Load_pictures(pictures);
    } else if (Config.Opening_message && recovery == Recovery::Nothing_to_recover) {
        Show_startup_banner();
    }
}

}  // namespace

bool Init_program(const std::vector<std::string>& arguments)
{
    Choose_directories(arguments.empty() ? "" : arguments.front());
    if (!Start_SDL()) return false;

    std::vector<Picture_argument> pictures;
    // The command line is read after the settings, so what it sets is not overwritten by the
    // files.
    const auto prepare = [&] {
        Set_up_tools();
        Read_settings();
        pictures = Analyze_command_line(arguments);
        const Gradient_table gradients = Load_skin();
        Load_font();
        Open_screen();
        Create_pictures(gradients);
    };
    if (!Fits_in_memory(prepare)) Report_error(Error_code::Out_of_memory);

    Install_hooks();
    Draw_first_screen();
    // The handler dumps the pictures, so they must exist before it is installed.
    Install_signal_handlers();
    Open_pictures(pictures);
    return true;
}
