#pragma once

#include "core/picture/pictures.h"

// Every change of a picture takes an undo step first, and calls `Finish_modification` last.
//
// A function here that cannot get its memory, or is given a side outside 1 to `Max_image_side`, flashes and returns
// false with the picture and its history as they were. The caller must then leave the picture alone:
// its layers are still shared with older pages.

/// Pushes a main page in which the layers of `mask` are private copies, and marks the picture as modified.
[[nodiscard]] bool Backup_layers(Layer_mask mask);

/// The undo step of every drawing tool.
[[nodiscard]] bool Backup_current_layer();

/// As `Backup_layers`, for the spare picture.
[[nodiscard]] bool Backup_the_spare(Layer_mask mask);

/// Pushes a spare page of a new size with all its layers blank, resizes the spare visible image to match,
/// and marks the picture as modified.
[[nodiscard]] bool Backup_and_resize_the_spare(Size size);

/// Pushes a main page of a new size with all its layers blank and everything else kept, and resizes the visible
/// buffers to match. The caller fills the layers, recomposes, and marks the picture as modified.
[[nodiscard]] bool Backup_with_new_dimensions(Size size);

/// Pushes a main page that is complete in itself, and resizes the visible buffers to match. The caller recomposes.
[[nodiscard]] bool Backup_new_image(Picture_page page);

/// Gives the current main page another size in place, with every layer blank. It takes no undo step.
[[nodiscard]] bool Resize_all_layers_blank(Size size);

/// Undo, redo, and dropping the current page for the older one. Each recomposes the picture, marks it as modified if
/// there is another page to go to, and ends the modification.
bool Go_back_in_history();
bool Go_forward_in_history();
bool Delete_current_history_page();

/// Cuts both histories down to the current page and that many others.
void Trim_all_backup_lists(int undo_pages);
