#include "files/image_library.h"

#include "core/io/paths.h"
#include "core/surface.h"
#include "core/text.h"

#include <SDL_image.h>

#include <cstdio>
#include <unordered_set>

namespace {

constexpr std::string_view Xpm_signature = "/* XPM */";

/// Takes the next string in double quotes off the front of the text.
std::string_view Take_quoted(std::string_view& text)
{
    const std::size_t open = text.find('"');
    Require(open != text.npos);
    const std::size_t close = text.find('"', open + 1);
    Require(close != text.npos);

    const std::string_view quoted = text.substr(open + 1, close - open - 1);
    text.remove_prefix(close + 1);
    return quoted;
}

/// The library takes an XPM on trust, and crashes on one that ends early or uses a colour that it does not define.
void Check_xpm(std::string_view text)
{
    Size size;
    int color_count = 0;
    int key_length = 0;
    Require(std::sscanf(std::string(Take_quoted(text)).c_str(), "%6d %6d %9d %2d", &size.width, &size.height,
                        &color_count, &key_length) == 4);
    Require(Is_valid_image_size(size) && key_length > 0);

    std::unordered_set<std::string_view> keys;
    for (int i = 0; i < color_count; ++i) keys.insert(Take_quoted(text).substr(0, key_length));

    for (int y = 0; y < size.height; ++y) {
        const std::string_view row = Take_quoted(text);
        Require(std::ssize(row) == size.width * key_length);
        for (int x = 0; x < size.width; ++x) Require(keys.contains(row.substr(x * key_length, key_length)));
        // It swallows the two characters after a row, whatever they are.
        Require(text.substr(0, 2).find('"') == text.npos);
    }
    Require(text.find("};") != text.npos);
}

void Load_indexed_surface(Load_save_context& context, const SDL_Surface& image)
{
    Announce_picture_size(context, {image.w, image.h});
    if (image.format->palette) context.palette = Copy_surface_palette(*image.format->palette);
    for (int y = 0; y < image.h; ++y) Store_context_row(context, {0, y}, Pixels_of(image).row(y));
}

void Load_truecolor_surface(Load_save_context& context, const SDL_Surface& image)
{
    const SDL_PixelFormat& format = *image.format;
    std::vector<Rgb> row(image.w);
    Announce_truecolor_picture(context, {image.w, image.h});

    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) {
            const std::uint32_t value = Read_surface_pixel_truecolor(image, x, y);
            const auto component = [value](std::uint32_t mask, int shift, int loss) {
                return static_cast<std::uint8_t>((value & mask) >> shift << loss);
            };
            row[x] = {component(format.Rmask, format.Rshift, format.Rloss),
                      component(format.Gmask, format.Gshift, format.Gloss),
                      component(format.Bmask, format.Bshift, format.Bloss)};
        }
        Store_rgb_row(context, {0, y}, row);
    }
}

}  // namespace

bool Belongs_to_image_library(const std::string& path)
{
    const std::string name = To_lower(path);
    if (name.ends_with(".tga") || name.ends_with(".ico")) return true;

    SDL_RWops* const source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return false;
    const bool is_signed = IMG_isBMP(source) || IMG_isJPG(source) || IMG_isTIF(source) || IMG_isXCF(source) ||
                           IMG_isXPM(source) || IMG_isPNM(source);
    SDL_RWclose(source);
    return is_signed;
}

void Load_with_image_library(Load_save_context& context, File_reader& file)
{
    if (file.size() >= std::ssize(Xpm_signature) && file.matches(Xpm_signature)) {
        Check_xpm(file.text(static_cast<std::size_t>(file.remaining())));
    }

    const Surface image(IMG_Load(Join_directory_and_name(context.directory, context.file_name).c_str()));
    Require(image != nullptr);
    if (image->format->BytesPerPixel == 1) {
        Load_indexed_surface(context, *image);
    } else {
        Load_truecolor_surface(context, *image);
    }
}
