#pragma once

#include "core/picture/block.h"

#include <optional>
#include <span>

/// The shape of a picture's pixels: wide and tall ones are twice as long one way as the other.
enum class Pixel_aspect { Square, Wide, Tall };

/// The shape that the current scaler gives to the pixels of the screen.
Pixel_aspect Screen_pixel_aspect();

/// A reduced copy of a picture, made by keeping one pixel in so many as the rows go by.
class Thumbnail {
public:
    Thumbnail() = default;

    /// `room` is the largest that it may be, in screen pixels.
    explicit Thumbnail(Size room) : room_(room) {}

    /// Chooses the reduction for a picture, and starts it blank.
    void start(Size picture, Pixel_aspect aspect);

    bool keeps_row(int y) const { return y % step_.height == 0; }

    /// Takes its share of a run of pixels that lies inside the picture, but for those of the colour `skipped`.
    void sample(Point start, std::span<const Color> pixels, std::optional<Color> skipped);

    Const_block_view pixels() const { return image_.view(); }
    const Color_tags& color_used() const { return color_used_; }

private:
    Size room_;
    Size step_{1, 1};  ///< From one kept pixel of the picture to the next.
    Size dot_{1, 1};   ///< What a kept pixel covers in the thumbnail.
    Image_buffer image_;
    Color_tags color_used_{};
};
