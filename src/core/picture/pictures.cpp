/*
 * Holds the state of the two pictures as pairs of globals, and moves it between those globals and
 * the pages of each history. The store functions write the globals into a page and the load
 * functions bring them back. Setting up builds a history of one page for each picture and then
 * loads the globals from it. A swap stores both sides first, then exchanges the pairs. The spare
 * picture's comment has no global, so it stays in its page until a swap brings it forward.
 */
#include "core/picture/pictures.h"

#include "core/error.h"
#include "core/picture/compositing.h"

#include <utility>

Page_history Main_backups, Spare_backups;

int Main_image_width = 0, Spare_image_width = 0;
int Main_image_height = 0, Spare_image_height = 0;
Palette Main_palette, Spare_palette;
File_format Main_fileformat = File_format::Gif, Spare_fileformat = File_format::Gif;
std::string Main_comment;

int Main_current_layer = 0, Spare_current_layer = 0;
Layer_mask Main_layers_visible = All_layers, Spare_layers_visible = All_layers;
bool Main_image_is_modified = false, Spare_image_is_modified = false;

std::string Main_current_directory, Spare_current_directory;
File_format Main_format = File_format::All_pictures, Spare_format = File_format::All_pictures;
int Main_fileselector_position = 0, Spare_fileselector_position = 0;
int Main_fileselector_offset = 0, Spare_fileselector_offset = 0;

// The prefixes are exchanged along with the pictures, so each picture keeps its own letter on
// whichever side it stands.
char Main_safety_backup_prefix = 'a', Spare_safety_backup_prefix = 'b';
int Main_safety_number = 0, Spare_safety_number = 0;
int Main_edits_since_safety_backup = 0, Spare_edits_since_safety_backup = 0;
Ticks Main_time_of_safety_backup = 0, Spare_time_of_safety_backup = 0;

Color Fore_color = 0, Back_color = 0;

void (*Picture_resized_hook)() = [] {};

namespace {

// The ring is emptied first, so the limit of 1 drops nothing when the page goes in. Palette and
// directory come from the main picture for either history. The gradient table is made here because
// copies of the page share only the pointer to it.
void Start_backup_list(Page_history& history, Size size, const char* file_name)
{
    history = {};
    history.push({.width = size.width,
                  .height = size.height,
                  .palette = Main_palette,
                  .file_directory = Main_current_directory,
                  .file_name = file_name,
                  .gradients = std::make_shared<Gradient_table>(),
                  .layers = {New_layer_buffer(size, 0)}},
                 1);
}

void Swap_picture_state()
{
    using std::swap;
    swap(Main_backups, Spare_backups);
    swap(Main_image_width, Spare_image_width);
    swap(Main_image_height, Spare_image_height);
    swap(Main_palette, Spare_palette);
    swap(Main_fileformat, Spare_fileformat);
    swap(Main_current_layer, Spare_current_layer);
    swap(Main_layers_visible, Spare_layers_visible);
    swap(Main_image_is_modified, Spare_image_is_modified);
    swap(Main_current_directory, Spare_current_directory);
    swap(Main_format, Spare_format);
    swap(Main_fileselector_position, Spare_fileselector_position);
    swap(Main_fileselector_offset, Spare_fileselector_offset);
    swap(Main_safety_backup_prefix, Spare_safety_backup_prefix);
    swap(Main_safety_number, Spare_safety_number);
    swap(Main_edits_since_safety_backup, Spare_edits_since_safety_backup);
    swap(Main_time_of_safety_backup, Spare_time_of_safety_backup);
}

}  // namespace

void Store_main_info_in_page(Picture_page& page)
{
    page.comment = Main_comment;
    page.width = Main_image_width;
    page.height = Main_image_height;
    page.palette = Main_palette;
    page.file_format = Main_fileformat;
}

void Load_main_info_from_page(const Picture_page& page)
{
    Main_comment = page.comment;
    Main_palette = page.palette;
    Main_fileformat = page.file_format;
    // Pages of equal size leave the view alone; only a new size makes it start afresh.
    if (page.size() == Main_image_size()) return;

    Main_image_width = page.width;
    Main_image_height = page.height;
    // Called last, when the globals already describe the new page.
    Picture_resized_hook();
}

void Store_spare_info_in_page(Picture_page& page)
{
    page.width = Spare_image_width;
    page.height = Spare_image_height;
    page.palette = Spare_palette;
    page.file_format = Spare_fileformat;
}

void Load_spare_info_from_page(const Picture_page& page)
{
    Spare_image_width = page.width;
    Spare_image_height = page.height;
    Spare_palette = page.palette;
    Spare_fileformat = page.file_format;
}

bool Init_main_and_spare_pages(Size size)
{
    return Fits_in_memory([&] {
        Start_backup_list(Main_backups, size, "NO_NAME.GIF");
        Start_backup_list(Spare_backups, size, "NO_NAME2.GIF");
        Resize_main_visible_buffers(size);
        Resize_spare_visible_image(size);
        Load_main_info_from_page(Main_page());
        Load_spare_info_from_page(Spare_page());
        Rebuild_main_visible_image();
        Rebuild_spare_visible_image();
        Finish_modification();
    });
}

bool Swap_main_and_spare()
{
    return Fits_in_memory_or_flash([] {
        Store_main_info_in_page(Main_page());
        Store_spare_info_in_page(Spare_page());
        // The comment's copy and the reservation can run out of memory, so both come before the
        // first exchange. The comment is copied, not moved, because the spare page must still own
        // it if the reservation fails.
        std::string spare_comment = Spare_page().comment;
        Reserve_main_visible_buffers(Spare_image_size());

        Swap_picture_state();
        Main_comment = std::move(spare_comment);
        Swap_visible_images();
    });
}
