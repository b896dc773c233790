/*
 * Works out the size that a picture is to get and transforms its layers. A request keeps the
 * wanted pixel size beside a scale for each axis, and entries and unit changes convert between the
 * two. The transformation itself first makes a page of the final size, then fills each layer from
 * the page before it, and composes the visible image last.
 */
#include "menus/picture_transform.h"

#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/picture/pictures.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

constexpr int Hundred_percent = 100;

Size Size_after(Picture_transform transform, Size requested)
{
    switch (transform) {
    case Picture_transform::Resize: return requested;
    case Picture_transform::Turn_clockwise:
    case Picture_transform::Turn_anticlockwise: return {Main_image_height, Main_image_width};
    default: return Main_image_size();
    }
}

void Transform_layer(Picture_transform transform, Const_block_view source, Block_view destination)
{
    // For changes that keep the dimensions and work in place: the new page gets the old pixels
    // first.
    const auto copy_and = [&](void (*change)(Block_view)) {
        Copy_block_between_buffers(source, destination);
        change(destination);
    };
    switch (transform) {
    case Picture_transform::Mirror_x: return copy_and(Mirror_block_horizontally);
    case Picture_transform::Mirror_y: return copy_and(Mirror_block_vertically);
    case Picture_transform::Turn_half: return copy_and(Turn_block_half);
    case Picture_transform::Turn_clockwise: return Turn_block_clockwise(source, destination);
    case Picture_transform::Turn_anticlockwise: return Turn_block_anticlockwise(source, destination);
    case Picture_transform::Resize: return Stretch_block(source, destination);
    }
}

}  // namespace

int Scale_size_clamped(int size, int numerator, int denominator)
{
    // Multiplying in 64 bits prevents an overflow before the clamp. A size of 5 at 1 / 10 gives 0,
    // raised to 1; the denominator must not be 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{size} * numerator / denominator, 1, Max_typed_side));
}

Size_ratio Simplify_ratio(Size_ratio ratio)
{
    // Dividing by the common factor would turn a typed 0:5 into 0:1. Otherwise 640:480 has the
    // factor 160 and becomes 4:3.
    if (ratio.new_part == 0 || ratio.old_part == 0) return ratio;
    const int factor = std::gcd(ratio.new_part, ratio.old_part);
    return {ratio.new_part / factor, ratio.old_part / factor};
}

Resize_request::Resize_request(Size picture, Size_unit unit)
    : x_{picture.width, picture.width, {}}, y_{picture.height, picture.height, {}}, unit_(Size_unit::Pixels)
{
    // The sides start in pixels, so this conversion fills in the scales if another unit is asked
    // for.
    change_unit(unit);
}

Size_ratio Resize_request::shown(Axis axis) const
{
    const Side& side = axis == Axis::X ? x_ : y_;
    return unit_ == Size_unit::Pixels ? Size_ratio{side.wanted, side.present} : side.scale;
}

void Resize_request::enter(Axis axis, Size_ratio typed, bool locked)
{
    Side& side = axis == Axis::X ? x_ : y_;
    Side& other = axis == Axis::X ? y_ : x_;
    if (unit_ == Size_unit::Pixels) {
        side.wanted = typed.new_part;
        // Follows from the present sizes rather than the last wanted ones, so rounding doesn't
        // build up: for 320 x 200, a width of 160 gives a height of 100.
        if (locked) other.wanted = Scale_size_clamped(other.present, side.wanted, side.present);
    } else {
        side.scale = typed;
        if (locked) other.scale = typed;
        side.follow_scale();
        other.follow_scale();
    }
}

void Resize_request::change_unit(Size_unit unit)
{
    x_.convert(unit_, unit);
    y_.convert(unit_, unit);
    unit_ = unit;
}

void Resize_request::Side::convert(Size_unit from, Size_unit to)
{
    // Going to pixels needs no step, as `wanted` already holds them.
    if (to == Size_unit::Ratio) {
        scale = Simplify_ratio(from == Size_unit::Percent ? scale : Size_ratio{wanted, present});
    } else if (to == Size_unit::Percent && from == Size_unit::Ratio) {
        scale = {Scale_size_clamped(Hundred_percent, scale.new_part, scale.old_part), Hundred_percent};
        // The percentage is rounded down, 2:3 to 66, so the wanted size is brought in line with
        // what is now shown.
        follow_scale();
    } else if (to == Size_unit::Percent) {
        // Here `wanted` is left alone: 200 of 300 shows as 66 percent but remains 200 until
        // something is entered.
        scale = {std::min(wanted * Hundred_percent / present, Max_typed_side), Hundred_percent};
    }
}

bool Transform_picture(Picture_transform transform, Size size)
{
    // Must precede the loop: it makes the page to write to, and the former one becomes the older
    // page that is read.
    if (!Backup_with_new_dimensions(Size_after(transform, size))) return false;

    Main_image_is_modified = true;
    for (int layer = 0; layer < Main_page().layer_count(); ++layer) {
        Transform_layer(transform, Main_backups.older().layer(layer), Main_page().layer(layer));
    }
    Rebuild_main_visible_image();
    return true;
}
