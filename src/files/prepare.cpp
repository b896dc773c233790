/*
 * Builds the context that a load or a save works on, with one function for each use. The page and
 * brush contexts describe what there is to save, with its palette and layers, whereas the preview
 * and surface contexts mainly name a file to read. The kind set here decides where `Load_image`
 * delivers its result.
 */
#include "files/load_save.h"

#include "core/picture/pictures.h"
#include "draw/brush.h"
#include "files/preview.h"
#include "screen/display/screen.h"

#include <algorithm>
#include <iterator>

File_format Brush_fileformat = File_format::Gif;

Load_save_context Prepare_image_context(std::string file_name, std::string directory)
{
    const Picture_page& page = Main_page();
    Load_save_context context{.kind = Context_kind::Page,
                              .file_name = std::move(file_name),
                              .directory = std::move(directory),
                              .format_id = Main_fileformat,
                              .palette = Main_palette,
                              .comment = Main_comment,
                              .background_is_transparent = page.background_transparent,
                              .transparent_color = page.transparent_color,
                              .screen_size = {Screen_width, Screen_height},
                              .size = Main_image_size(),
                              .aspect = Screen_pixel_aspect()};
    // A range with equal ends cycles nothing and is left out: 16 to 31 is kept, 5 to 5 is not.
    std::ranges::copy_if(*page.gradients, std::back_inserter(context.cycles),
                         [](const Gradient_range& range) { return range.first != range.last; });
    for (int i = 0; i < page.layer_count(); ++i) context.layers.push_back(page.layer(i));
    return context;
}

Load_save_context Prepare_brush_context(std::string file_name, std::string directory)
{
    return {.kind = Context_kind::Grabbed_brush,
            .file_name = std::move(file_name),
            .directory = std::move(directory),
            .format_id = Brush_fileformat,
            .palette = Main_palette,
            .screen_size = {Screen_width, Screen_height},
            .size = Brush.size(),
            .layers = {Brush.view()}};
}

Load_save_context Prepare_preview_context(std::string file_name, std::string directory)
{
    // The area is in window units and the thumbnail in screen pixels: with both factors at 2, 120
    // by 80 becomes 240 by 160.
    const Size room{Preview_thumbnail_area.width * Menu_factor_X, Preview_thumbnail_area.height * Menu_factor_Y};
    return {.kind = Context_kind::Preview,
            .file_name = std::move(file_name),
            .directory = std::move(directory),
            .format_id = Main_fileformat,
            .thumbnail = Thumbnail(room)};
}

Load_save_context Prepare_surface_context(std::string file_name, std::string directory)
{
    // With no palette, layers or screen size taken from the program's state, this also works
    // before there is a picture.
    return {.kind = Context_kind::Resource, .file_name = std::move(file_name), .directory = std::move(directory)};
}
