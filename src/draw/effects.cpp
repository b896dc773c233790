/*
 * Computes the colour to store for a painted point, and switches which computation is in force.
 * Shade, quick shade, smooth, tiling and transparency form one group: switching one on clears all
 * five flags, then sets its own flag and `Effect_function` together. Effects that mix colours take
 * components from `Main_palette` and return to an index through `Closest_color_cached`, which
 * reuses results only inside a `Color_cache_scope`. The toggles of the other modes flip their own
 * flags.
 */
#include "draw/effects.h"

#include "core/arithmetic.h"
#include "core/enum_array.h"
#include "core/picture/compositing.h"
#include "draw/brush.h"
#include "draw/color_cache.h"
#include "draw/pixels.h"
#include "screen/cursor.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <algorithm>

Effect Effect_function = No_effect;

namespace {

/// The nearest colour to `mix(paint, underneath)`, which is applied to each component.
Color Blend(int x, int y, Color color, auto&& mix)
{
    // Colours are palette indices, which cannot be averaged themselves, so the mix works on
    // components and its result is searched for in the palette.
    const Rgb paint = Main_palette[color];
    const Rgb under = Main_palette[Get_feedback_pixel(x, y)];
    return Closest_color_cached(
        Make_rgb(mix(paint.red, under.red), mix(paint.green, under.green), mix(paint.blue, under.blue)));
}

/// The nearest colour to the weighted mean of a pixel and of those of its neighbours that `counts(Point)` accepts.
Color Smoothed(int x, int y, auto&& counts)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    int total = 0;
    // Unrolled, these loops take half the instructions.
#pragma GCC unroll 3
    for (int dy = -1; dy <= 1; ++dy) {
#pragma GCC unroll 3
        for (int dx = -1; dx <= 1; ++dx) {
            if (!counts(Point{x + dx, y + dy})) continue;
            const int weight = Smooth_matrix[dx + 1][dy + 1];
            const Rgb& rgb = Main_palette[Get_feedback_pixel(x + dx, y + dy)];
            // Only counted neighbours add to the sums and to the total, so a corner pixel is
            // divided by the weights of 4 pixels, not of 9, and does not darken.
            red += weight * rgb.red;
            green += weight * rgb.green;
            blue += weight * rgb.blue;
            total += weight;
        }
    }
    // Without any weight the divisions below would be by zero.
    if (total == 0) return Fetch_visible_pixel(x, y);
    return Closest_color_cached(Make_rgb(red / total, green / total, blue / total));
}

void Switch_effect_group_off()
{
    Shade_mode = Quick_shade_mode = Colorize_mode = Smooth_mode = Tiling_mode = false;
    Effect_function = No_effect;
}

/// For the effects that go neither with each other nor with smear.
void Toggle_exclusive_effect(bool& mode, Effect effect)
{
    // `mode` refers to one of the flags that the next call clears, so its old value must be read
    // first.
    const bool was_on = mode;
    Switch_effect_group_off();
    if (was_on) return;

    mode = true;
    Effect_function = effect;
    Smear_mode = false;
}

}  // namespace

Color No_effect(int, int, Color color)
{
    return color;
}

Color Effect_shade(int x, int y, Color)
{
    return (*Shade_table)[Get_feedback_pixel(x, y)];
}

Color Effect_quick_shade(int x, int y, Color)
{
    const Color under = Get_feedback_pixel(x, y);
    const int low = std::min(Fore_color, Back_color);
    const int high = std::max(Fore_color, Back_color);
    if (under < low || under > high || low == high) return under;

    const int count = high - low + 1;
    // Less than `count`, so a colour that steps past an end of the range is back inside after
    // adding or taking `count` once.
    const int step = Quick_shade_step % count;
    const Color goal = Shade_table == &Shade_table_left ? Fore_color : Back_color;
    const int wanted = goal == low ? under - step : under + step;
    if (wanted >= low && wanted <= high) return static_cast<Color>(wanted);

    // In a range of 10 to 13 with goal 13 and step 3, colour 12 wants 15: `Normal` stops at 13,
    // `Loop` gives 15 - 4 = 11, and otherwise 12 stays.
    switch (Quick_shade_loop) {
    case Shade_overflow::Normal: return goal;
    case Shade_overflow::Loop: return static_cast<Color>(wanted < low ? wanted + count : wanted - count);
    default: return under;
    }
}

Color Effect_smooth(int x, int y, Color)
{
    // Away from the edges, which is nearly everywhere, no neighbour needs a test of its own.
    if (x > 0 && y > 0 && x < Main_image_width - 1 && y < Main_image_height - 1) {
        return Smoothed(x, y, [](Point) { return true; });
    }
    return Smoothed(x, y, [](Point neighbour) { return Picture_bounds().contains(neighbour); });
}

Color Effect_tiling(int x, int y, Color)
{
    // The offsets name a picture point that gets pixel (0, 0) of the brush.
    return Brush.at(Modulo(x - Tiling_offset_X, Brush_width), Modulo(y - Tiling_offset_Y, Brush_height));
}

Color Effect_interpolated_colorize(int x, int y, Color color)
{
    return Blend(x, y, color,
                 [](int paint, int under) { return (Factors_table[under] + Factors_inv_table[paint]) >> 8; });
}

Color Effect_additive_colorize(int x, int y, Color color)
{
    return Blend(x, y, color, [](int paint, int under) { return std::max(paint, under); });
}

Color Effect_substractive_colorize(int x, int y, Color color)
{
    return Blend(x, y, color, [](int paint, int under) { return std::min(paint, under); });
}

Color Effect_alpha_colorize(int x, int y, Color color)
{
    const Rgb rgb = Main_palette[color];
    // The weights add up to 255, so alpha runs from 0 for black to 255 for white. A painted grey
    // of 51 gives 51, and a fore component of 200 over 100 becomes (200 * 51 + 100 * 204) / 255 =
    // 120.
    const int alpha = (76 * rgb.red + 151 * rgb.green + 28 * rgb.blue) / 255;
    return Blend(x, y, Fore_color,
                 [alpha](int paint, int under) { return (paint * alpha + under * (255 - alpha)) / 255; });
}

void Toggle_shade_mode()
{
    Toggle_exclusive_effect(Shade_mode, Effect_shade);
}

void Toggle_quick_shade_mode()
{
    Toggle_exclusive_effect(Quick_shade_mode, Effect_quick_shade);
}

void Toggle_smooth_mode()
{
    Toggle_exclusive_effect(Smooth_mode, Effect_smooth);
}

void Toggle_tiling_mode()
{
    Toggle_exclusive_effect(Tiling_mode, Effect_tiling);
}

void Switch_transparency_on()
{
    // The order must be that of the enumerators of `Colorize_method`, which index it.
    constexpr Enum_array<Colorize_method, Effect, 4> effects{
        {Effect_interpolated_colorize, Effect_additive_colorize, Effect_substractive_colorize, Effect_alpha_colorize}};

    Switch_effect_group_off();
    Colorize_mode = true;
    // The method is looked up once, so a change to `Colorize_current_mode` takes effect only when
    // this is called again.
    Effect_function = effects[Colorize_current_mode];
}

void Toggle_transparency_mode()
{
    if (Colorize_mode) {
        Switch_effect_group_off();
    } else {
        Switch_transparency_on();
    }
}

void Toggle_smear_mode()
{
    Smear_mode = !Smear_mode;
    // Switching smear off leaves the group as it is.
    if (Smear_mode && !Colorize_mode) Switch_effect_group_off();
}

void Toggle_stencil_mode()
{
    Stencil_mode = !Stencil_mode;
}

void Toggle_mask_mode()
{
    Mask_mode = !Mask_mode;
}

void Toggle_sieve_mode()
{
    Sieve_mode = !Sieve_mode;
}

void Toggle_snap_mode()
{
    const Cursor_lifted lifted;
    Snap_mode = !Snap_mode;
    Update_paintbrush_position();
}

void Toggle_grid_display()
{
    const Cursor_lifted lifted;
    Show_grid = !Show_grid;
    Redraw_picture_area();
}

void Switch_effects_off()
{
    Switch_effect_group_off();
    Smear_mode = Stencil_mode = Mask_mode = Sieve_mode = Snap_mode = false;
}
