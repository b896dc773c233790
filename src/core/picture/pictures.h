#pragma once

#include "core/clock.h"
#include "core/picture/page.h"

// The two pictures that the user works on. Tools and dialogs always act on the main one.

extern Page_history Main_backups, Spare_backups;

inline Picture_page& Main_page()
{
    return Main_backups.current();
}

inline Picture_page& Spare_page()
{
    return Spare_backups.current();
}

// The working copy of each current page. It is stored into the page before every undo step and every move in the
// history. A page's names, transparency and gradients have no such copy: they are used in the page itself.
extern int Main_image_width, Spare_image_width;    ///< In pixels.
extern int Main_image_height, Spare_image_height;  ///< In pixels.
extern Palette Main_palette, Spare_palette;
extern File_format Main_fileformat, Spare_fileformat;
extern std::string Main_comment;

// What belongs to a picture but not to its pages, and so is not undone.
extern int Main_current_layer, Spare_current_layer;  ///< The layer that the tools paint on.
extern Layer_mask Main_layers_visible, Spare_layers_visible;
extern bool Main_image_is_modified, Spare_image_is_modified;  ///< Since it was last loaded or saved.

// Where the file selector opens for each picture.
extern std::string Main_current_directory, Spare_current_directory;
extern File_format Main_format, Spare_format;                        ///< The filter of the list.
extern int Main_fileselector_position, Spare_fileselector_position;  ///< The first line shown.
extern int Main_fileselector_offset, Spare_fileselector_offset;      ///< The cursor's line, counted from that one.

// The safety backups of each picture.
extern char Main_safety_backup_prefix, Spare_safety_backup_prefix;  ///< The first letter of their file names.
extern int Main_safety_number, Spare_safety_number;                 ///< The number of the next one.
extern int Main_edits_since_safety_backup, Spare_edits_since_safety_backup;
extern Ticks Main_time_of_safety_backup, Spare_time_of_safety_backup;

/// The colours that the left and the right button paint with.
extern Color Fore_color, Back_color;

/// Hook: the main picture has taken another size, so the view must start afresh.
extern void (*Picture_resized_hook)();

inline Size Main_image_size()
{
    return {Main_image_width, Main_image_height};
}

inline Size Spare_image_size()
{
    return {Spare_image_width, Spare_image_height};
}

inline Rect Picture_bounds()
{
    return Rect_at({}, Main_image_size());
}

/// The pixels that the tools paint on.
inline Block_view Current_layer()
{
    return Main_page().layer(Main_current_layer);
}

// Between the working copy and a page. Only the comment can need memory, and `Store_main_info_in_page` and
// `Load_main_info_from_page` throw `std::bad_alloc` before changing anything when there is none.
void Store_main_info_in_page(Picture_page& page);
void Load_main_info_from_page(const Picture_page& page);
void Store_spare_info_in_page(Picture_page& page);
void Load_spare_info_from_page(const Picture_page& page);

/// Gives both pictures one blank page with `Main_palette`. False when memory is short.
[[nodiscard]] bool Init_main_and_spare_pages(Size size);

/// Exchanges the two pictures: their histories, their visible images and every pair of this header.
/// The views are left to the caller. When memory is short it flashes, changes nothing and returns false.
[[nodiscard]] bool Swap_main_and_spare();
