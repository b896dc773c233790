/*
 * Shrinks a picture by keeping one pixel per step in each direction and painting it as a dot of
 * one or two screen pixels. start() fixes step and dot and clears the image; sample() then fills
 * it from runs of pixels, in any order.
 */
#include "files/thumbnail.h"

#include "core/arithmetic.h"
#include "core/settings/config.h"

#include <algorithm>

Pixel_aspect Screen_pixel_aspect()
{
    const Size pixel = Scaler_pixel_size[Pixel_ratio];
    if (pixel.width == pixel.height) return Pixel_aspect::Square;
    return pixel.width > pixel.height ? Pixel_aspect::Wide : Pixel_aspect::Tall;
}

void Thumbnail::start(Size picture, Pixel_aspect aspect)
{
    // Pixels shaped like the screen's own need no stretching.
    if (aspect == Screen_pixel_aspect()) aspect = Pixel_aspect::Square;
    dot_ = {aspect == Pixel_aspect::Wide ? 2 : 1, aspect == Pixel_aspect::Tall ? 2 : 1};
    // Rounded up so that the result fits: a width of 640 in a room of 120 gives a step of 6.
    step_ = {Divide_rounding_up(picture.width * dot_.width, room_.width),
             Divide_rounding_up(picture.height * dot_.height, room_.height)};
    // The larger step serves both ways, which keeps the proportions.
    if (!Config.Maximize_preview) step_.width = step_.height = std::max(step_.width, step_.height);

    image_ = Image_buffer(Size{std::max(1, picture.width / step_.width) * dot_.width,
                               std::max(1, picture.height / step_.height) * dot_.height});
    color_used_ = {};
}

void Thumbnail::sample(Point start, std::span<const Color> pixels, std::optional<Color> skipped)
{
    if (!keeps_row(start.y)) return;

    const int end = start.x + static_cast<int>(pixels.size());
    for (int column = Divide_rounding_up(start.x, step_.width); column * step_.width < end; ++column) {
        const Color color = pixels[column * step_.width - start.x];
        if (color == skipped) continue;

        color_used_[color] = true;
        const Point corner{column * dot_.width, start.y / step_.height * dot_.height};
        // The image's size is rounded down, so the last kept column can fall outside: 640 by steps
        // of 6 makes 106 columns, yet column 106 starts at pixel 636.
        if (image_.view().bounds().contains(corner)) Fill_block(image_.view().part(Rect_at(corner, dot_)), color);
    }
}
