#pragma once

#include "core/geometry.h"

// The arithmetic of the transform window.

/// The most that a field of the window holds.
constexpr int Max_typed_side = 9999;

/// `size` times the fraction, rounded down and held to 1 to `Max_typed_side`.
int Scale_size_clamped(int size, int numerator, int denominator);

struct Size_ratio {
    int new_part = 1;
    int old_part = 1;

    friend constexpr bool operator==(Size_ratio, Size_ratio) = default;
};

/// In its lowest terms. A ratio with a part of 0 stays as it is.
Size_ratio Simplify_ratio(Size_ratio ratio);

enum class Size_unit { Pixels = 1, Percent, Ratio };
enum class Axis { X, Y };

/// The size that a picture is to get, as the user puts it in one unit or another.
class Resize_request {
public:
    /// Starts out as the size that the picture has.
    Resize_request(Size picture, Size_unit unit);

    Size size() const { return {x_.wanted, y_.wanted}; }
    Size_unit unit() const { return unit_; }

    /// The new length and the old one, in the current unit.
    Size_ratio shown(Axis axis) const;

    /// Takes what was typed in place of `shown`; the old part is 1 or more. With `locked` the other axis follows.
    void enter(Axis axis, Size_ratio typed, bool locked);

    void change_unit(Size_unit unit);

private:
    struct Side {
        int present;       ///< In pixels, like the next one.
        int wanted;        ///< Up to date in every unit.
        Size_ratio scale;  ///< Only in percent and as a ratio.

        void follow_scale() { wanted = Scale_size_clamped(present, scale.new_part, scale.old_part); }
        void convert(Size_unit from, Size_unit to);
    };

    Side x_;
    Side y_;
    Size_unit unit_;
};

enum class Picture_transform { Mirror_x, Mirror_y, Turn_clockwise, Turn_anticlockwise, Turn_half, Resize };

/// Transforms every layer of the main picture in a new undo page, and recomposes it; only `Resize` looks at `size`.
/// The caller redraws and ends the modification. False, with nothing changed, when memory is short.
[[nodiscard]] bool Transform_picture(Picture_transform transform, Size size);
