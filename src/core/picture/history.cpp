#include "core/picture/history.h"

#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/picture/layers.h"
#include "core/settings/config.h"

#include <utility>

// Every operation here gets all of its memory before it changes anything.

namespace {

void Push_page_into_history(Picture_page page, Page_history& history)
{
    history.push(std::move(page), Config.Undo_pages + 1);
}

/// A copy of the page that shares only the layers outside the mask.
Picture_page With_private_layers(Picture_page page, Layer_mask mask)
{
    for (int i = 0; i < page.layer_count(); ++i) {
        if (mask & Layer_bit(i)) page.layers[i] = std::make_shared<Layer_buffer>(Image_buffer(page.layer(i)));
    }
    return page;
}

/// A copy of the page with as many layers, all blank and of another size.
Picture_page With_blank_layers(Picture_page page, Size size)
{
    // No memory would do for such a page, so it is refused in the same way.
    if (!Is_valid_image_size(size)) throw std::bad_alloc();

    page.width = size.width;
    page.height = size.height;
    for (auto& layer : page.layers) layer = New_layer_buffer(size, page.transparent_color);
    return page;
}

/// Gets the memory that `Adopt_main_page` will need once `page` is current.
void Prepare_to_adopt(const Picture_page& page)
{
    Main_comment.reserve(page.comment.size());
    Reserve_main_visible_buffers(page.size());
}

/// Brings all that follows the current main page into line with it, but for the pixels of the composite.
void Adopt_main_page()
{
    Resize_main_visible_buffers(Main_page().size());
    Clamp_current_layer();
    Load_main_info_from_page(Main_page());
    Point_feedback_screen(Config.FX_feedback);
}

void Push_main_page(Picture_page page)
{
    Prepare_to_adopt(page);
    Push_page_into_history(std::move(page), Main_backups);
    Adopt_main_page();
}

bool Move_in_history(const Picture_page& destination, void (Page_history::*move)(),
                     Source_place place = Source_place::here())
{
    const auto prepare = [&] {
        Store_main_info_in_page(Main_page());
        Prepare_to_adopt(destination);
    };
    if (!Fits_in_memory_or_flash(prepare, place)) return false;

    // Whatever was last saved or loaded, another page is not in that file.
    if (Main_backups.page_count() > 1) Main_image_is_modified = true;
    (Main_backups.*move)();
    Adopt_main_page();
    Rebuild_main_visible_image();
    Finish_modification();
    return true;
}

}  // namespace

bool Backup_layers(Layer_mask mask)
{
    return Fits_in_memory_or_flash([&] {
        Store_main_info_in_page(Main_page());
        Push_page_into_history(With_private_layers(Main_page(), mask), Main_backups);
        Point_feedback_screen(Config.FX_feedback);
        Main_image_is_modified = true;
    });
}

bool Backup_current_layer()
{
    return Backup_layers(Layer_bit(Main_current_layer));
}

bool Backup_the_spare(Layer_mask mask)
{
    return Fits_in_memory_or_flash([&] {
        Store_spare_info_in_page(Spare_page());
        Push_page_into_history(With_private_layers(Spare_page(), mask), Spare_backups);
        Spare_image_is_modified = true;
    });
}

bool Backup_and_resize_the_spare(Size size)
{
    return Fits_in_memory_or_flash([&] {
        Store_spare_info_in_page(Spare_page());
        Picture_page page = With_blank_layers(Spare_page(), size);
        Image_buffer composite(size, page.transparent_color);
        Push_page_into_history(std::move(page), Spare_backups);
        Spare_visible_image = std::move(composite);
        Load_spare_info_from_page(Spare_page());
        Spare_image_is_modified = true;
    });
}

bool Backup_with_new_dimensions(Size size)
{
    return Fits_in_memory_or_flash([&] {
        Store_main_info_in_page(Main_page());
        Push_main_page(With_blank_layers(Main_page(), size));
    });
}

bool Backup_new_image(Picture_page page)
{
    return Fits_in_memory_or_flash([&] {
        Store_main_info_in_page(Main_page());
        Push_main_page(std::move(page));
    });
}

bool Resize_all_layers_blank(Size size)
{
    return Fits_in_memory_or_flash([&] {
        Store_main_info_in_page(Main_page());
        Picture_page page = With_blank_layers(Main_page(), size);
        Prepare_to_adopt(page);
        Main_page() = std::move(page);
        Adopt_main_page();
    });
}

bool Go_back_in_history()
{
    return Move_in_history(Main_backups.older(), &Page_history::shift_back);
}

bool Go_forward_in_history()
{
    return Move_in_history(Main_backups.newer(), &Page_history::shift_forward);
}

bool Delete_current_history_page()
{
    return Move_in_history(Main_backups.older(), &Page_history::discard_current);
}

void Trim_all_backup_lists(int undo_pages)
{
    Main_backups.trim(undo_pages + 1);
    Spare_backups.trim(undo_pages + 1);
    if (Main_backups.page_count() > 0) Point_feedback_screen(Config.FX_feedback);
}
