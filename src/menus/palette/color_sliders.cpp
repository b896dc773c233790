/*
 * Translates between slider positions, colour levels and palette values from 0 to 255. add() must
 * run first, as it stores the scrollers that the other methods use. reset() then places them for a
 * selection, and apply() writes their levels to the palette. Both record the levels, by which the
 * next apply() tells what has moved. The scale depends on the view, so a change of view calls for
 * a reset().
 */
#include "menus/palette/color_sliders.h"

#include "core/color/conversions.h"
#include "core/color/levels.h"
#include "core/text.h"
#include "screen/gui_text.h"
#include "screen/menu_colors.h"
#include "screen/window/drawing.h"

#include <algorithm>
#include <cstdlib>

bool Palette_view_is_RGB = true;

namespace {

constexpr int Channel_count = 3;

int Slider_x(int channel)
{
    return 183 + 27 * channel;
}

int Level_count()
{
    return Palette_view_is_RGB ? Current_RGB_levels() : 256;
}

int Color_max()
{
    return Level_count() - 1;
}

// Adding 1 makes up for the rounding down in Value_of_level, so that a level survives the round
// trip. With 64 levels, 32 becomes 129, and 130 * 63 / 255 gives 32 again. With 256 levels the sum
// would turn 255 into 256, hence the shortcut.
int Level_of_value(int value)
{
    return Color_max() == 255 ? value : (value + 1) * Color_max() / 255;
}

int Value_of_level(int level)
{
    return level * 255 / Color_max();
}

Channels Values_of(Rgb rgb)
{
    if (Palette_view_is_RGB) return {rgb.red, rgb.green, rgb.blue};
    const Hsl hsl = Convert_rgb_to_hsl(rgb);
    return {hsl.hue, hsl.saturation, hsl.lightness};
}

Rgb Color_of(Channels values)
{
    const Rgb bytes = Make_rgb(values[0], values[1], values[2]);
    return Palette_view_is_RGB ? bytes : Convert_hsl_to_rgb({bytes.red, bytes.green, bytes.blue});
}

std::string Offset_text(int offset)
{
    return Format("%c%3d", Sign_glyph(offset), std::abs(offset));
}

}  // namespace

void Color_sliders::add(const std::function<void()>& on_move)
{
    Window_draw_double_frame({172, 63, 122, 121});
    for (int channel = 0; channel < Channel_count; ++channel) {
        for (const int y : {106, 122, 138}) Window_fill_rectangle({Slider_x(channel) - 3, y, 17, 1}, MC_Dark);
        sliders_[channel] = &Window_add_vertical_scroller({Slider_x(channel), 79}, 88, Level_count(), 1, 0);
        sliders_[channel]->action = on_move;
    }
}

void Color_sliders::reset(const Palette& palette, Selection colors)
{
    colors_ = colors;
    const Channels values = colors.is_single() ? Values_of(palette[colors.first()]) : Channels{};
    const std::string_view labels = Palette_view_is_RGB ? "RGB" : "HSL";
    for (int channel = 0; channel < Channel_count; ++channel) {
        Window_print_label({Slider_x(channel) + 1, 68}, labels.substr(channel, 1));
        // A range needs offsets both ways: 64 levels give 127 positions, from 63 at the top
        // through 0 to -63.
        sliders_[channel]->nb_elements = colors.is_single() ? Level_count() : 2 * Color_max() + 1;
        Window_move_scroller(*sliders_[channel],
                             Color_max() - (colors.is_single() ? Level_of_value(values[channel]) : 0));
    }
    applied_levels_ = levels();
    print_values(values);
}

void Color_sliders::raise(int positions)
{
    // Position 0 is the top and the highest level, so raising subtracts.
    for (Window_scroller* slider : sliders_) Window_move_scroller(*slider, slider->position - positions);
}

void Color_sliders::apply(Palette& palette, const Palette& base)
{
    const Channels now = levels();
    Channels values{};
    std::ranges::transform(now, values.begin(), Value_of_level);

    if (colors_.is_single()) {
        Rgb& rgb = palette[colors_.first()];
        for (int channel = 0; Palette_view_is_RGB && channel < Channel_count; ++channel) {
            // Levels are coarser than values: with 64 of them, an untouched 130 would come back as
            // 129. The HSL view skips this loop and takes all three values from the sliders.
            const bool moved = now[channel] != applied_levels_[channel];
            values[channel] = moved ? Round_to_RGB_levels(values[channel]) : Values_of(rgb)[channel];
        }
        rgb = Color_of(values);
    } else {
        // Starting again from `base` keeps offsets from adding up: 5 and then 6 shifts by 6, not
        // 11.
        Paste_colors(palette, Selected(base, colors_), colors_.first());
        (Palette_view_is_RGB ? Shift_colors_rgb : Shift_colors_hsl)(palette, colors_, values);
    }
    // Must precede print_values, which reads these levels for a range.
    applied_levels_ = now;
    print_values(values);
}

/// For a range, the level 0 lies in the middle.
Channels Color_sliders::levels() const
{
    Channels levels{};
    std::ranges::transform(sliders_, levels.begin(), [](const auto* slider) { return Color_max() - slider->position; });
    return levels;
}

void Color_sliders::print_values(Channels values) const
{
    for (int channel = 0; channel < Channel_count; ++channel) {
        // Both texts are four characters wide, so a value also covers the sign of an earlier
        // offset.
        const std::string text = colors_.is_single() ? Format("%3d ", values[channel] * Level_count() / 256)
                                                     : Offset_text(applied_levels_[channel]);
        Window_print_small_digits({Slider_x(channel) - 7, 171}, text, MC_Black, MC_Light);
    }
}
