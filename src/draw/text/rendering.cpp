/*
 * Renders a text with a font of the list into indexed pixels and a palette that goes with them. A
 * bitmap font is loaded as an image, scanned into glyphs and copied letter by letter, while
 * SDL_ttf draws the text of a TrueType one. Both ways go through an indexed copy of a surface and
 * then bring the background to the index Back_color. Failures come back as an empty result, and
 * the whole rendering runs under a memory check.
 */
#include "draw/text/rendering.h"

#include "core/color/conversions.h"
#include "core/color/matching.h"
#include "core/error.h"
#include "core/picture/pictures.h"
#include "core/surface.h"
#include "draw/text/bitmap_font.h"
#include "draw/text/font_list.h"
#include "screen/window/message_boxes.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace {

bool Is_indexed(const SDL_Surface& surface)
{
    return surface.format->BytesPerPixel == 1 && surface.format->palette;
}

/// True colour is reduced to the fixed palette.
Rendered_text Indexed_copy_of(const SDL_Surface& surface)
{
    if (Is_indexed(surface)) {
        return {Image_buffer(Pixels_of(surface)), Copy_surface_palette(*surface.format->palette)};
    }

    Rendered_text copy{Image_buffer(Size{surface.w, surface.h})};
    Fill_rgb332_palette(copy.palette);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            Rgb rgb;
            SDL_GetRGB(Read_surface_pixel_truecolor(surface, x, y), surface.format, &rgb.red, &rgb.green, &rgb.blue);
            copy.pixels.at(x, y) = Rgb332_color(rgb);
        }
    }
    return copy;
}

/// Exchanges an index with `Back_color`, in such a way that every pixel looks as before.
void Make_transparent(Rendered_text& text, Color background)
{
    // Pixels and palette must be exchanged alike. With a background of 0 and a Back_color of 5,
    // pixels 0 and 5 trade indices, and so do the two palette entries. If both are the same index,
    // nothing changes.
    Color_table exchange = Identity_table();
    std::swap(exchange[background], exchange[Back_color]);
    std::swap(text.palette[background], text.palette[Back_color]);
    Remap_block_through_table(exchange, text.pixels.view(), text.pixels.view());
}

std::optional<Rendered_text> Render_text_bitmap(const std::string& text, const std::string& path,
                                                Font_image_loader* load_image)
{
    const Surface file = load_image(path);
    if (!file || !Is_valid_image_size({file->w, file->h}) || !Has_readable_pixels(*file)) {
        Show_text_message("Warning", "Error loading font.\nThe file may be corrupt.");
        return {};
    }

    Rendered_text result = Indexed_copy_of(*file);
    // The font takes over the pixels, while the result keeps the palette that their indices refer
    // to.
    Bitmap_font font = Bitmap_font_scan_glyphs(std::move(result.pixels));
    // The colour key of an indexed image is an index and can be compared with the pixels, whereas
    // that of a true colour image is a value in the surface's own format. The glyphs are already
    // measured, so a change to the marker row no longer affects them.
    if (Is_indexed(*file) && (file->flags & SDL_SRCCOLORKEY) != 0) {
        std::ranges::replace(font.image.pixels, file->format->colorkey, font.transparent);
    }

    const Size size{Bitmap_font_measure_width(font, text), Bitmap_font_measure_height(font, text)};
    if (!Is_valid_image_size(size)) return {};

    // Drawing leaves the blanks untouched, so the new image has to start out filled with the
    // background.
    if (!Fits_in_memory([&] { result.pixels = Image_buffer(size, font.transparent); })) {
        Trace("Rendering failed", 2, {__FILE__, __LINE__, "Render_text_bitmap"});
        return {};
    }
    Bitmap_font_blit_string(result.pixels.view(), font, text);
    Make_transparent(result, font.transparent);
    return result;
}

void Make_black_transparent(Rendered_text& text)
{
    const auto black = std::ranges::find(text.palette, Rgb{}) - text.palette.begin();
    if (black == Color_count || black == Back_color) return;
    Make_transparent(text, static_cast<Color>(black));
    // The exchange has left black in this entry. It now takes the colour that the main palette has
    // at the same index.
    text.palette[Back_color] = Main_palette[Back_color];
}

void Ink_with_fore_color(Rendered_text& text)
{
    // Text in the back colour would be transparent.
    const Color ink =
        Fore_color != Back_color ? Fore_color : Closest_color_perceptual_except(Main_palette[Fore_color], Fore_color);
    // Solid text comes as white on black, so the green value alone tells letters, at 255, from
    // background, at 0. The loop needs the old palette, which is therefore replaced only
    // afterwards.
    for (Color& pixel : text.pixels.pixels) pixel = text.palette[pixel].green >= 128 ? ink : Back_color;
    text.palette = Main_palette;
}

std::optional<Rendered_text> Render_text_with_TTF(const std::string& text, const std::string& path,
                                                  const Text_style& style)
{
    const std::unique_ptr<TTF_Font, Released_by<TTF_CloseFont>> font(TTF_OpenFont(path.c_str(), style.size));
    if (!font) return {};
    TTF_SetFontStyle(font.get(), (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));

    constexpr SDL_Color white{255, 255, 255};
    constexpr SDL_Color black{0, 0, 0};
    const Surface surface(style.antialias ? TTF_RenderText_Shaded(font.get(), text.c_str(), white, black)
                                          : TTF_RenderText_Solid(font.get(), text.c_str(), white));
    if (!surface || !Is_valid_image_size({surface->w, surface->h})) return {};

    Rendered_text result = Indexed_copy_of(*surface);
    style.antialias ? Make_black_transparent(result) : Ink_with_fore_color(result);
    return result;
}

}  // namespace

std::optional<Rendered_text> Render_text_to_bitmap(const std::string& text, int font, const Text_style& style,
                                                   Font_image_loader* load_image)
{
    // Without this check, a place outside the list would be taken for a bitmap font with an empty
    // path.
    if (font < 0 || font >= Nb_fonts) return {};

    std::optional<Rendered_text> result;
    const auto render = [&] {
        const std::string path = Font_list_path(font);
        result = Font_list_is_truetype(font) ? Render_text_with_TTF(text, path, style)
                                             : Render_text_bitmap(text, path, load_image);
    };
    // What a font needs besides the text's own image is small: running short of it fails quietly.
    if (!Fits_in_memory(render)) return {};
    return result;
}
