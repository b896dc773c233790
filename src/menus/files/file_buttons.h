#pragma once

#include <string>

// The actions that move pictures and brushes to and from files, and the one that ends the program. A picture's name,
// format and modified flag change only when the picture itself has been loaded or saved.

/// What the file selector offers for saving the brush.
extern std::string Brush_filename;
extern std::string Brush_file_directory;

enum class File_subject { Picture, Grabbed_brush };

/// Through the file selector. After a brush has been loaded, the user draws freehand with it.
void Save_picture(File_subject subject);
void Load_picture_or_brush(File_subject subject);

/// The same for the main picture.
void Button_Save();
void Button_Load();

/// With the main picture's own file, and no file selector.
void Button_Autosave();
void Button_Reload();

/// Sets `Quitting`, after asking about each picture that is modified.
void Button_Quit();

/// The index in `Video_mode` of the usable mode that suits the picture that has just been loaded.
int Best_video_mode_for_picture();
