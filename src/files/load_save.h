#pragma once

#include "core/surface.h"
#include "files/context.h"

#include <string>

/// The outcome of a load or a save.
enum class File_error {
    None,
    Failed,         ///< Not recognised, not read, not written or declined: nothing has changed.
    Damaged,        ///< The data broke off. Of a page, what was read is now a new undo page.
    Out_of_memory,  ///< For a brush, which has not changed.
};

/// The screen that the picture last loaded into the main page was made on; 0 when its file does not say.
extern int Original_screen_X, Original_screen_Y;

/// The format that a load of the brush tries first.
extern File_format Brush_fileformat;

// The first two contexts look at the pixels of the main page or of the brush, and must not outlive them.
Load_save_context Prepare_image_context(std::string file_name, std::string directory);
Load_save_context Prepare_brush_context(std::string file_name, std::string directory);
Load_save_context Prepare_preview_context(std::string file_name, std::string directory);
Load_save_context Prepare_surface_context(std::string file_name, std::string directory);

/// Loads the file in whichever format it turns out to have, and reports a failure to the user.
/// - A page becomes one new undo page of the main picture, recomposed, with the file's name and format and not
///   modified. From a palette file it takes only the colours. The caller redraws the screen.
/// - A brush replaces the current one, if it was read whole.
/// - A preview is drawn into the file selector, which is the top window, with its information line.
File_error Load_image(Load_save_context& context);

/// What becomes of a file that a save replaces.
enum class Old_file { Discard, Keep_as_backup };

/// Writes the file in the context's format, after asking before it flattens layers, and reports a failure to the
/// user. Unless it succeeds, the old file and its backup are as they were. It changes nothing about the picture.
File_error Save_image(Load_save_context& context, Old_file old_file = Old_file::Discard);

/// Gives a name that depends on the picture, like "pic.sc?", its final form. To be called before looking for an
/// older file of that name.
void Resolve_file_name(Load_save_context& context);

/// "pic.old.gif" and "pic" both give "pic.BAK", in the same directory.
std::string Make_backup_file_name(const std::string& path);

/// A new 8-bit surface with the picture and its palette; null unless the file was read whole. It needs no screen.
/// `cycles`, if given, receives the file's colour-cycling ranges.
Surface Load_picture_surface(const std::string& path, Gradient_table* cycles = nullptr);
