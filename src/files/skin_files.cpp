/*
 * Reads images from the skins folder and hands them to the parser for a skin or a font. Both
 * loaders go through one template, which turns an unreadable image or a lack of memory into null
 * and a message.
 */
#include "files/skin_files.h"

#include "core/io/paths.h"
#include "files/load_save.h"

namespace {

template <typename Graphics>
std::unique_ptr<Graphics> Load_from_skins_folder(const std::string& file_name, Gradient_table* gradients,
                                                 std::unique_ptr<Graphics> (*parse)(const SDL_Surface&),
                                                 const char* out_of_memory_message)
{
    try {
        const Surface image = Load_picture_surface(Data_directory + "skins/" + file_name, gradients);
        // A parser's null is passed on with no message set here. Parsing stays inside the try, so
        // that running out of memory there is caught too.
        if (image) return parse(*image);
        Gui_loading_error_message = "Unable to load the skin image (missing? not an image file?)\n";
    } catch (const std::bad_alloc&) {
        Gui_loading_error_message = out_of_memory_message;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<Interface_graphics> Load_gui_skin(const std::string& file_name, Gradient_table* gradients)
{
    return Load_from_skins_folder(file_name, gradients, Parse_gui_skin_image, "Not enough memory to read skin file\n");
}

std::unique_ptr<Gui_font> Load_gui_font(const std::string& file_name)
{
    return Load_from_skins_folder(file_name, nullptr, Parse_gui_font_image, "Not enough memory to read font file\n");
}
