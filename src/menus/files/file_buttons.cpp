/*
 * Loads and saves the main picture and the brush, and handles quitting. A load or save starts from
 * a context with the file's name and directory, which the file selector may change and which
 * `Save_file`, `Load_main_picture` or `Load_brush` then carries out. Saving and reloading without
 * the selector use the same helpers. Quitting asks about the main picture, then about the spare
 * one, and goes ahead if neither stands in the way. After a picture is loaded, the video mode may
 * be adapted to it.
 */
#include "menus/files/file_buttons.h"

#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/settings/video_modes.h"
#include "draw/brush.h"
#include "draw/tools/brush_tools.h"
#include "files/format_table.h"
#include "files/load_save.h"
#include "menus/dialog.h"
#include "menus/files/file_selector.h"
#include "menus/page_buttons.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/view.h"
#include "screen/window/message_boxes.h"

#include <algorithm>

std::string Brush_filename = "NO_NAME.GIF";
std::string Brush_file_directory;

namespace {

File_error With_busy_cursor(auto&& work)
{
    // The busy cursor lasts until `work` has returned, whichever way it ends.
    const Busy_cursor busy;
    return work();
}

Load_save_context Main_picture_context()
{
    return Prepare_image_context(Main_page().file_name, Main_page().file_directory);
}

/// Not so for a brush, nor for the picture's palette alone.
bool Is_about_whole_picture(const Load_save_context& context)
{
    return context.kind == Context_kind::Page && !Find_file_format(context.format_id).holds.palette_only;
}

Old_file Old_file_by_settings()
{
    return Config.Backup ? Old_file::Keep_as_backup : Old_file::Discard;
}

/// Asks before it replaces a file, and tells whether the new one was written.
bool Save_file(Load_save_context context, Old_file old_file)
{
    // The name must be settled before the check, so that the question concerns the file that will
    // be written.
    Resolve_file_name(context);
    const bool exists = Path_exists(Join_directory_and_name(context.directory, context.file_name));
    if (exists && !Ask_confirmation("Erase old file ?")) return false;
    // Anything but `None` counts as not written: the page keeps its name and its modified mark.
    if (With_busy_cursor([&] { return Save_image(context, old_file); }) != File_error::None) return false;

    if (Is_about_whole_picture(context)) {
        Main_page().file_name = context.file_name;
        Main_page().file_directory = context.directory;
        Main_fileformat = context.format_id;
        Main_comment = context.comment;
        // A flattened copy holds neither the layers apart nor those that are hidden.
        Main_image_is_modified = std::ssize(context.layers) < Main_page().layer_count();
        Draw_menu();  // For the name in the status bar.
    }
    return true;
}

/// A mode that is refused leaves the old one.
void Adapt_video_mode(Pixel_aspect aspect, bool may_change_resolution)
{
    // Worked out from the picture just loaded, so this must run after the load.
    const int best = Best_video_mode_for_picture();
    const bool in_window = !Video_mode[Current_resolution].fullscreen;
    if (may_change_resolution && Config.Auto_set_resolution && best != Current_resolution) {
        // A new resolution takes precedence, and the picture's pixel aspect is then not looked at.
        Apply_video_mode(best, Pixel_ratio);
    } else if (in_window && aspect != Pixel_aspect::Square && aspect != Screen_pixel_aspect()) {
        // Reached for an aspect that is neither square nor the screen's. The resolution stays and
        // the scaler alone changes.
        const Pixel_scaler scaler = aspect == Pixel_aspect::Wide ? Pixel_scaler::Wide : Pixel_scaler::Tall;
        Apply_video_mode(Current_resolution, scaler);
    }
}

void Load_main_picture(Load_save_context context, bool may_change_resolution)
{
    // `Failed` is the one result that stops here; after another error, what was loaded is still
    // shown.
    if (With_busy_cursor([&] { return Load_image(context); }) == File_error::Failed) return;

    // A palette on its own skips these steps, so the view and the video mode stay, and the redraw
    // below suffices.
    if (Is_about_whole_picture(context)) {
        Reset_view();
        Refresh_magnifier_button();
        Adapt_video_mode(context.aspect, may_change_resolution);
        Finish_modification();
    }
    Redraw_in_main_palette();
}

void Load_brush(Load_save_context context)
{
    const File_error error = With_busy_cursor([&] { return Load_image(context); });
    Center_brush_handle();
    // The old offsets may lie outside the new brush: 20 would be too much for a brush 16 pixels
    // wide.
    Tiling_offset_X = Tiling_offset_Y = 0;
    Start_drawing_with_brush(Paintbrush_kind::Color_brush);
    // The steps above are taken even after a failed load; the picture is rebuilt and the change
    // ended just for one that did not fail.
    if (error != File_error::Failed) {
        // A load ends as every change does, so that a safety backup that has fallen due is taken now, of the picture
        // as its layers hold it.
        Rebuild_main_visible_image();
        Finish_modification();
    }
    Redraw_in_main_palette();
}

/// The screen that the picture was made on, or else the picture itself.
Size Screen_size_wanted()
{
    constexpr Size largest{1024, 768};
    const auto side = [](int original, int least, int own) {
        const bool by_picture = original <= 0 || Config.Set_resolution_according_to == Resolution_source::Real;
        // Without a recorded screen size, or if the settings ask for the real size, the picture's
        // own side counts. Otherwise a very small screen is raised to the least allowed. Width and
        // height are decided separately.
        return by_picture ? own : std::max(original, least);
    };
    const Size size{side(Original_screen_X, Min_screen_size.width, Main_image_width),
                    side(Original_screen_Y, Min_screen_size.height, Main_image_height)};
    // One side too large replaces both: 2000 by 100 becomes 1024 by 768.
    return Fits_in(size, largest) ? size : largest;
}

/// Tells whether the main picture stands in the way of quitting no longer.
bool Confirm_quit()
{
    if (!Main_image_is_modified) return true;

    enum Answer { Stay, Save, Discard };
    // Cancel does not touch this, so leaving the dialog that way means `Stay`.
    Answer answer = Stay;
    const auto add_answer = [&](int y, std::string_view label, Key_code key, Answer meaning) {
        // `answer` is shared by reference, which holds because the dialog ends before this
        // function returns.
        Window_add_button({20, y, 120, 14}, label, 1, key).action = [&answer, meaning] {
            answer = meaning;
            End_dialog(Dialog_answer::Confirmed);
        };
    };
    Open_titled_window({160, 84}, "Quit ?");
    Add_cancel_button({20, 20, 120, 14}, "Stay");
    add_answer(40, "Save & quit", SDLK_s, Save);
    add_answer(60, "Discard (Quit)", SDLK_d, Discard);
    Run_dialog({.help = {Menu_button_id::Quit}, .own_shortcut = Button_shortcut(Menu_button_id::Quit)});

    // Choosing to save allows quitting if the file was really written. A refusal to replace the
    // old file or an error keeps the program open. No backup is kept here, whatever the settings
    // say.
    return answer == Discard || (answer == Save && Save_file(Main_picture_context(), Old_file::Discard));
}

/// The same for the spare picture, which becomes the main one if there is anything to ask.
bool Confirm_quit_for_spare()
{
    if (!Spare_image_is_modified) return true;
    // The address is taken before the pages are swapped. If it is not that of the main page
    // afterwards, the swap did not happen, and quitting is called off rather than asking about the
    // wrong picture.
    const Picture_page* const spare = &Spare_page();
    Button_Page();
    return &Main_page() == spare && Confirm_quit();
}

}  // namespace

void Save_picture(File_subject subject)
{
    // Held for the whole function, so the cursor stays lifted through the selector, the questions
    // and the redrawing.
    const Cursor_lifted lifted;
    Load_save_context context = subject == File_subject::Picture
                                    ? Main_picture_context()
                                    : Prepare_brush_context(Brush_filename, Brush_file_directory);
    if (Button_Load_or_Save(File_purpose::Save, context)) Save_file(std::move(context), Old_file_by_settings());
}

void Load_picture_or_brush(File_subject subject)
{
    const Cursor_lifted lifted;
    Load_save_context context = subject == File_subject::Picture
                                    ? Main_picture_context()
                                    : Prepare_brush_context(Brush_filename, Main_current_directory);
    if (!Button_Load_or_Save(File_purpose::Load, context)) return;

    // Loading a brush does not replace the picture, so there is no question about unsaved changes.
    if (subject == File_subject::Grabbed_brush) {
        Load_brush(std::move(context));
    } else if (!Main_image_is_modified || Ask_confirmation("Discard unsaved changes?")) {
        Load_main_picture(std::move(context), true);
    }
}

void Button_Save()
{
    Save_picture(File_subject::Picture);
}

void Button_Load()
{
    Load_picture_or_brush(File_subject::Picture);
}

void Button_Autosave()
{
    const Cursor_lifted lifted;
    // Saves under the page's present name without the selector. The button is released whether or
    // not the file was written.
    Save_file(Main_picture_context(), Old_file_by_settings());
    Release_menu_button(Menu_button_id::Save);
}

void Button_Reload()
{
    const Cursor_lifted lifted;
    if (!Main_image_is_modified || Ask_confirmation("Discard unsaved changes ?")) {
        // A resolution given on the command line is not overridden by a reload, while a load
        // through the selector may change it.
        Load_main_picture(Main_picture_context(), !Resolution_in_command_line);
    }
    Release_menu_button(Menu_button_id::Load);
}

void Button_Quit()
{
    const Cursor_lifted lifted;
    // The main picture comes first, and a refusal there ends the matter without swapping to the
    // spare.
    if (Confirm_quit() && Confirm_quit_for_spare()) Quitting = true;
    Release_menu_button(Menu_button_id::Quit);
}

// Goes through the fullscreen modes in table order and returns the first that is large enough.
// Failing that, it settles for the largest found that does not exceed the wanted size by more than
// the slack, or for the current mode if there is none.
int Best_video_mode_for_picture()
{
    // Mode 0 is kept as it is, and the search below neither considers nor returns it unless it is
    // current.
    if (Current_resolution == 0) return 0;

    const Size wanted = Screen_size_wanted();
    constexpr Size slack{8, 4};
    int best = Current_resolution;
    Size best_size;
    for (int index = 1; index < std::ssize(Video_mode); ++index) {
        const Video_mode_entry& mode = Video_mode[index];
        if (!mode.fullscreen || mode.rating > Mode_rating::Ok) continue;
        // The slack lets a mode be slightly too small: for 320 by 200, one of 312 by 196 will do.
        if (Fits_in({wanted.width - slack.width, wanted.height - slack.height}, mode.size)) return index;
        // If 1024 by 768 is wanted and the modes end at 800 by 600, that one is remembered here.
        // The search goes on, as a later mode may still be large enough.
        if (Fits_in(mode.size, {wanted.width + slack.width, wanted.height + slack.height}) &&
            Fits_in(best_size, mode.size)) {
            best = index;
            best_size = mode.size;
        }
    }
    return best;
}
