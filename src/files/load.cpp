/*
 * Reads a file into a context and hands the result to whatever the context was prepared for.
 * `Read_file` chooses between the detected format and the image library, and `Run_loader` turns
 * what a loader throws into a `Reading`. `Load_image` then passes a page, a brush or a preview on
 * to its own delivery, while `Load_picture_surface` copies the pixels out itself. Running out of
 * memory travels in the context and not in the `Reading`, so the flag has to be looked at beside
 * the error.
 */
#include "files/load_save.h"

#include "core/error.h"
#include "core/io/paths.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/layers.h"
#include "core/settings/config.h"
#include "draw/brush.h"
#include "files/format_table.h"
#include "files/image_library.h"
#include "files/preview.h"
#include "screen/display/screen.h"
#include "screen/menu_colors.h"
#include "screen/skin.h"
#include "screen/window/message_boxes.h"

#include <algorithm>

int Original_screen_X = 0, Original_screen_Y = 0;

namespace {

/// How the reading of a file into a context went.
struct Reading {
    File_format format = File_format::Misc;
    std::int64_t file_size = 0;
    // A file that cannot be opened keeps these defaults, and as it does not count as a picture,
    // `Report_failure` prints no error for it.
    File_error error = File_error::Failed;
    bool is_picture = false;  ///< Whether a format or the image library took the file for one.
};

/// A context is prepared with the current picture, of which a load keeps nothing but the palette.
void Blank_for_loading(Load_save_context& context)
{
    // The new value is complete before it is assigned, so the members moved out of the old context
    // are not lost. Every field that is not named returns to its default, which also clears what
    // an earlier attempt with another loader left behind.
    context = {.kind = context.kind,
               .file_name = std::move(context.file_name),
               .directory = std::move(context.directory),
               .format_id = context.format_id,
               .palette = context.palette,
               .recorded_path = std::move(context.recorded_path),
               .thumbnail = std::move(context.thumbnail)};
}

Reading Run_loader(File_format format, Load_save_context& context, File_reader& file)
{
    Format_loader* const load = format == File_format::Misc ? Load_with_image_library : Find_file_format(format).load;
    Reading reading{.format = format, .file_size = file.size(), .is_picture = true};
    Blank_for_loading(context);
    // The two differ for a picture from the library: the context says Gif, while the reading keeps
    // Misc, which is what the new page records.
    context.format_id = format == File_format::Misc ? File_format::Gif : format;
    try {
        // Detection, or a first loader that failed, may have left the reader anywhere in the file.
        file.seek(0);
        load(context, file);
        reading.error = File_error::None;
        return reading;
    } catch (const Format_error&) {
    } catch (const No_picture_found&) {
        reading.is_picture = false;
        return reading;
    } catch (const std::bad_alloc&) {
        // The file is sound, so a part of it must not take its name and later be saved over it.
        context.loaded_layers.clear();
        context.out_of_memory = true;
        return reading;
    }
    // Before a size is announced there is nothing to show, so the load has failed. After it, the
    // picture counts as damaged, and a page or a preview still receives what was read.
    reading.error = context.size_is_announced() ? File_error::Damaged : File_error::Failed;
    return reading;
}

// A certain match goes straight to its own loader, and no match leaves only the library. In
// between, the library goes first if it claims the file, and the detected format gets its turn
// only when that attempt has failed: a damaged picture from the library stands.
Reading Read_file(Load_save_context& context)
{
    const std::string path = Join_directory_and_name(context.directory, context.file_name);
    const File stream = Open_for_reading(path);
    if (!stream) return {};

    File_reader file(stream.get());
    const Detected_format detected = Detect_file_format(file, context.format_id);
    if (detected.match == Match::No || (detected.match != Match::Certain && Belongs_to_image_library(path))) {
        const Reading reading = Run_loader(File_format::Misc, context, file);
        if (reading.error != File_error::Failed || detected.match == Match::No) return reading;
    }
    return Run_loader(detected.id, context, file);
}

void Report_failure(const Load_save_context& context, const Reading& reading)
{
    if (context.out_of_memory && context.kind == Context_kind::Page) Warn_not_enough_memory();
    // A file that is no picture at all is an everyday thing to come across in the file selector.
    if (!reading.is_picture) return;

    std::fprintf(stderr, "Unable to load file %s!\n", context.file_name.c_str());
    // A surface can be loaded without a screen, so its failure goes no further than the line on
    // stderr.
    if (context.kind != Context_kind::Resource) Report_error();
}

Gradient_table Gradients_of(const Load_save_context& context)
{
    Gradient_table table{};
    // Ranges beyond the size of the table are dropped, and entries that get none stay zeroed.
    std::copy_n(context.cycles.begin(), std::min(context.cycles.size(), table.size()), table.begin());
    return table;
}

/// Puts the shades of the interface that the palette lacks into entries that the main picture does not use.
void Add_safety_colors(Palette& palette)
{
    Color_counts counts;
    // Past this test more entries are free than there are shades, so the downward search for an
    // unused one ends before it runs below 0.
    if (Tally_colors_in_all_layers(counts) >= Color_count - Menu_shade_count) return;

    // Sets the two lowest bits of each component, so that near matches count as equal: 252 and 255
    // both become 255. A shade that the palette nearly has takes no entry.
    const auto coarse = [](Rgb rgb) { return Make_rgb(rgb.red | 3, rgb.green | 3, rgb.blue | 3); };
    for (const Menu_shade shade : {Menu_shade::White, Menu_shade::Light, Menu_shade::Dark, Menu_shade::Black}) {
        const Rgb wanted = Menu_color_rgb(shade);
        if (std::ranges::find(palette, coarse(wanted), coarse) != palette.end()) continue;

        int unused = Color_count - 1;
        while (counts[unused] != 0) --unused;
        palette[unused] = wanted;
        // Marks the entry as taken, or the next shade would overwrite it.
        counts[unused] = 1;
    }
}

// Moves the layers out of the context, whose buffers must not be used for pixels afterwards. A
// recorded path goes before the file's own, so that a replayed backup bears the name of the
// picture it was made from.
Picture_page Take_page(Load_save_context& context, File_format format)
{
    const Recorded_path path = context.recorded_path.value_or(Recorded_path{context.directory, context.file_name});
    Picture_page page{.width = context.size.width,
                      .height = context.size.height,
                      .comment = context.comment,
                      .file_directory = path.directory,
                      .file_name = path.name,
                      .file_format = format,
                      .gradients = std::make_shared<Gradient_table>(Gradients_of(context)),
                      .background_transparent = context.background_is_transparent,
                      .transparent_color = context.transparent_color};
    for (Image_buffer& layer : context.loaded_layers) {
        page.layers.push_back(std::make_shared<Layer_buffer>(std::move(layer)));
    }
    return page;
}

bool Push_loaded_picture(Load_save_context& context, File_format format)
{
    Picture_page page;
    // The page is built in full first. If that fails, `Backup_new_image` is not reached and the
    // history stays as it is.
    if (!Fits_in_memory([&] { page = Take_page(context, format); }) || !Backup_new_image(std::move(page))) return false;

    Main_current_layer = Main_page().layer_count() - 1;
    Main_layers_visible = All_layers;
    Main_image_is_modified = false;
    Rebuild_main_visible_image();
    return true;
}

File_error Deliver_page(Load_save_context& context, const Reading& reading)
{
    const bool palette_only = Find_file_format(reading.format).holds.palette_only;
    // A palette file brings no pixels, so it takes an undo step on the present picture where
    // others push a new page.
    if (!(palette_only ? Backup_layers(No_layers) : Push_loaded_picture(context, reading.format))) {
        context.out_of_memory = true;
        Warn_not_enough_memory();
        return File_error::Failed;
    }

    // This has to follow the push, because the unused entries are found by counting colours in the
    // main picture, which must be the new one by now.
    if (Config.Safety_colors && !context.truecolor) Add_safety_colors(context.palette);
    Send_palette_to_screen(context.palette);
    Main_page().palette = Main_palette = context.palette;
    Original_screen_X = context.screen_size.width;
    Original_screen_Y = context.screen_size.height;
    return reading.error;
}

File_error Deliver_brush(Load_save_context& context)
{
    if (!context.size_is_announced()) return File_error::Failed;  // A palette file makes no brush.
    // A brush is a single layer, so only the first one is taken.
    if (!Realloc_brush(std::move(context.loaded_layers.front()))) return File_error::Out_of_memory;

    Brush_original_palette = context.palette;
    Recolorize_brush();
    return File_error::None;
}

}  // namespace

File_error Load_image(Load_save_context& context)
{
    const Reading reading = Read_file(context);
    if (reading.error != File_error::None) Report_failure(context, reading);

    // Brushes part ways before the general test for failure, since they alone report a lack of
    // memory as an error of its own, and they refuse a damaged file that a page or a preview would
    // accept.
    if (context.kind == Context_kind::Grabbed_brush) {
        if (context.out_of_memory) return File_error::Out_of_memory;
        return reading.error == File_error::None ? Deliver_brush(context) : reading.error;
    }
    if (reading.error == File_error::Failed) return reading.error;
    if (context.kind == Context_kind::Page) return Deliver_page(context, reading);
    if (context.kind == Context_kind::Preview) Show_preview(context, reading.format, reading.file_size);
    return reading.error;
}

Surface Load_picture_surface(const std::string& path, Gradient_table* cycles)
{
    Load_save_context context = Prepare_surface_context(path, "");
    // A palette file loads without error but announces no size, and so gives no surface.
    if (Load_image(context) != File_error::None || !context.size_is_announced()) return nullptr;

    Surface surface(SDL_CreateRGBSurface(SDL_SRCCOLORKEY, context.size.width, context.size.height, 8, 0, 0, 0, 0));
    if (!surface) return nullptr;
    Copy_block_between_buffers(context.loaded_layers.front().view(), Pixels_of(*surface));

    // The converted colours last only until the end of this statement, which is enough because SDL
    // copies them into the surface's palette.
    SDL_SetColors(surface.get(), To_sdl_colors(context.palette).data(), 0, Color_count);

    if (cycles) *cycles = Gradients_of(context);
    return surface;
}
