/*
 * Chooses four palette entries as the interface's black, dark, light and white, and recolours the
 * skin and the screen to match. A choice first looks for entries close to the skin's own shades,
 * then, at the coarsest RGB levels, for a fixed set, and at last picks entries by lightness.
 * `Old_shades` keeps the previous choice, and both the skin and an open window are recoloured by
 * mapping those old indices to the new ones. The repaint therefore has to follow a choice before
 * the next one replaces `Old_shades`.
 */
#include "screen/menu_colors.h"

#include "core/color/conversions.h"
#include "core/color/levels.h"
#include "core/settings/config.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/menu/palette_strip.h"
#include "screen/skin.h"
#include "screen/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>

Color MC_Black = 0, MC_Dark = 0, MC_Light = 0, MC_White = 0;
Color MC_Trans = 0;
Color MC_Window = 0, MC_Lighter = 0, MC_Darker = 0, MC_OnBlack = 0;

namespace {

using enum Menu_shade;
using Shades = Per_shade<Color>;

/// With this few levels, no greys are left for four shades.
constexpr int Coarse_RGB_levels = 3;
constexpr Per_shade<Rgb> Coarse_shades{{{{0, 0, 0}, {0, 0, 128}, {128, 128, 128}, {255, 255, 255}}}};

/// The shades before the last choice, which is what the screen shows until it is repainted.
Shades Old_shades{};

Shades Current_shades()
{
    return {{MC_Black, MC_Dark, MC_Light, MC_White}};
}

Per_shade<Rgb> Skin_shades()
{
    Per_shade<Rgb> colors{};
    // The skin names its shades as indices into its own default palette, so they are turned into
    // colours before they can be compared with another palette.
    std::ranges::transform(Gfx->Shade_color, colors.begin(), [](Color index) { return Gfx->Default_palette[index]; });
    return colors;
}

void Set_shades(const Shades& shades)
{
    MC_Black = shades[Black];
    // The window colours start as plain copies of the shades. `Avoid_equal_shades` may change some
    // of them, so it has to run after this.
    MC_Dark = MC_Darker = MC_OnBlack = shades[Dark];
    MC_Light = MC_Window = shades[Light];
    MC_White = MC_Lighter = shades[White];
    // Takes the lowest index that is not a shade: for shades 0, 1, 2 and 15 that is 3. With four
    // shades the search ends at 4 at the latest.
    MC_Trans = 0;
    while (std::ranges::count(shades, MC_Trans) > 0) ++MC_Trans;
}

/// The highest entry that shows, in the top four bits of each component, as `wanted`.
std::optional<Color> Find_lookalike(const Palette& palette, Rgb wanted)
{
    // Dropping the low four bits makes 128 and 143 equal, as both give 8, while 144 gives 9.
    const auto top_bits = [](Rgb rgb) { return Make_rgb(rgb.red >> 4, rgb.green >> 4, rgb.blue >> 4); };
    for (int index = Color_count - 1; index >= 0; --index) {
        if (top_bits(Round_to_RGB_levels(palette[index])) == top_bits(wanted)) return static_cast<Color>(index);
    }
    return std::nullopt;
}

std::optional<Shades> Find_lookalikes(const Palette& palette, const Per_shade<Rgb>& wanted)
{
    Shades shades{};
    for (const Menu_shade shade : {White, Light, Dark, Black}) {
        const std::optional<Color> found = Find_lookalike(palette, wanted[shade]);
        // One missing shade rejects the whole set, so found shades are not mixed with ones chosen
        // by lightness.
        if (!found) return std::nullopt;
        shades[shade] = *found;
    }
    return shades;
}

/// The first entry with the lowest score, among those not yet taken.
Color Best_entry(std::initializer_list<Color> taken, auto&& score_of)
{
    Color best = 0;
    int best_score = std::numeric_limits<int>::max();
    for (int index = 0; index < Color_count; ++index) {
        const int score = score_of(index);
        // Only a strictly lower score replaces the best, so the lower index wins a tie.
        if (score >= best_score || std::ranges::count(taken, index) > 0) continue;
        best = static_cast<Color>(index);
        best_score = score;
    }
    return best;
}

/// Four different entries that are spread over the palette's lightness, the middle two as grey as can be had.
Shades Shades_by_lightness(const Palette& palette)
{
    std::array<Hsl, Color_count> hsl;
    std::ranges::transform(palette, hsl.begin(), Convert_rgb_to_hsl);
    const auto lightness = [&](int index) { return int{hsl[index].lightness}; };

    // The score is negated because the lowest one wins, so this finds the lightest entry.
    const Color white = Best_entry({}, [&](int index) { return -lightness(index); });
    const Color black = Best_entry({white}, lightness);
    const int span = lightness(white) - lightness(black);

    // Colours near black or white count as little saturated.
    const auto saturation = [&](int index) {
        // On a palette with little contrast, saturation weighs less as well. A saturation of 200
        // with a span of 128 scales to 100, and at a lightness of 224 it drops to 100 * 31 / 64 =
        // 48.
        const int scaled = hsl[index].saturation * span / 255;
        const int level = lightness(index);
        if (level > 192) return scaled * (255 - level) / 64;
        return level < 64 ? scaled * level / 64 : scaled;
    };

    const Color light = Best_entry({white, black}, [&](int index) {
        // Aims at two thirds of the way from black to white, for example 170 when they are 0 and
        // 255. Half the saturation is added as a penalty, which favours greys.
        return std::abs(lightness(index) - lightness(black) - 2 * span / 3) + saturation(index) / 2;
    });
    const Color dark = Best_entry({white, black, light}, [&](int index) {
        // Aims at two thirds of the way from black to the light entry just found, not to an ideal
        // one: with 0 and 170 that is 113. Saturation counts less here than for the light shade.
        return std::abs(lightness(index) - (2 * lightness(light) + lightness(black)) / 3) + saturation(index) / 6;
    });
    return {{black, dark, light, white}};
}

/// Keeps windows readable on a palette with fewer than four different colours.
void Avoid_equal_shades(const Palette& palette)
{
    // The entries have different indices here but may hold the same colour, so the colours are
    // compared.
    if (palette[MC_Black] == palette[MC_Dark]) MC_OnBlack = MC_Light;
    if (palette[MC_White] == palette[MC_Light]) {
        MC_Window = MC_Dark;
        MC_Darker = MC_Black;
    }
}

/// Where old shades share an index, the last one in `order` wins.
void Map_old_shades(Color_table& table, std::initializer_list<Menu_shade> order)
{
    const Shades shades = Current_shades();
    for (const Menu_shade shade : order) table[Old_shades[shade]] = shades[shade];
}

void Remap_skin_to_menu_colors(Color old_transparent)
{
    // All changes go into one table, so two shades can trade places. Replacing them one after
    // another would merge them.
    Color_table table = Identity_table();
    table[old_transparent] = MC_Trans;
    Map_old_shades(table, {White, Dark, Black, Light});

    const auto remap = [&](auto& image) { Remap_block_through_table(table, image.view(), image.view()); };
    const auto remap_all = [&](auto& images) { std::ranges::for_each(images, remap); };

    Interface_graphics& skin = *Gfx;
    // These images hold palette indices, so one left out would keep the old indices and appear in
    // wrong colours.
    for (Cursor_image& cursor : skin.Cursor_sprite) remap(cursor.sprite);
    for (Bar_images* bar : {&skin.Menu_block, &skin.Layerbar_block, &skin.Statusbar_block}) {
        remap(bar->normal);
        remap(bar->selected);
        remap(bar->working);
    }
    remap_all(skin.Menu_sprite);
    remap_all(skin.Menu_selected_sprite);
    remap_all(skin.Effect_sprite);
    for (auto& state : skin.Layer_sprite) remap_all(state);
    remap_all(skin.Drive_sprite);
    remap_all(skin.Help_font_norm);
    remap_all(skin.Help_font_bold);
    remap_all(skin.Help_font_title);
    remap(skin.Preview);
}

/// Recolouring the menu has also hit the cells that showed an old shade as a colour of the picture.
void Remap_menu_palette_around_window(const Color_table& table)
{
    const Rect window = Top_window().screen_area();
    for (const Color color : Old_shades) {
        const std::optional<Rect> units = Palette_cell_fill(color);
        if (!units || table[color] == color) continue;

        const Rect cell{units->x * Menu_factor_X, Menu_Y_before_window + units->y * Menu_factor_Y,
                        units->width * Menu_factor_X, units->height * Menu_factor_Y};
        for (int y = cell.y; y <= cell.bottom(); ++y) {
            for (int x = cell.x; x <= cell.right(); ++x) {
                // Pixels under the top window belong to its saved background, in coordinates
                // counted from the window's corner. The others are on the screen itself.
                if (window.contains({x, y})) {
                    Put_pixel_in_saved_background(Point{x, y} - window.origin(), color);
                } else {
                    Pixel(x, y, color);
                }
            }
        }
    }
}

}  // namespace

void Take_menu_colors_from_skin()
{
    Set_shades(Gfx->Shade_color);
    // Replaces the index that `Set_shades` worked out, because the skin's images still use their
    // own transparent index.
    MC_Trans = Gfx->Color_trans;
}

void Choose_menu_colors(const Palette& palette)
{
    // The old values have to be saved before `Set_shades` overwrites them, as the remapping needs
    // both sets.
    Old_shades = Current_shades();
    const Color old_transparent = MC_Trans;

    std::optional<Shades> found = Find_lookalikes(palette, Skin_shades());
    if (!found && Current_RGB_levels() == Coarse_RGB_levels) found = Find_lookalikes(palette, Coarse_shades);
    Set_shades(found ? *found : Shades_by_lightness(palette));
    if (!found) Avoid_equal_shades(palette);

    // The transparent index is compared too, since it can change while the four shades stay the
    // same.
    if (Current_shades() != Old_shades || MC_Trans != old_transparent) Remap_skin_to_menu_colors(old_transparent);
    Fill_screen_margins(MC_Black);
}

void Show_palette(Palette& palette)
{
    // Sending comes first because it rounds the palette in place, and the choice should be made
    // from the rounded colours.
    Send_palette_to_screen(palette);
    Choose_menu_colors(palette);
}

void Repaint_after_menu_color_change()
{
    if (Current_shades() == Old_shades || Windows_open() == 0) return;

    Color_table table = Identity_table();
    Map_old_shades(table, {Black, Dark, Light, White});

    // This part stops where the menu begins and the next one starts there. An overlap would be
    // mapped twice, which would undo a swap of two shades.
    Remap_screen(Intersection(Top_window().screen_area(), {0, 0, Screen_width, Menu_Y_before_window}), table);
    if (Menu_is_visible_before_window) {
        Remap_screen({0, Menu_Y_before_window, Screen_width, Screen_height - Menu_Y_before_window}, table);
        Recolor_saved_backgrounds(table, Menu_Y_before_window, Screen_height - 1);
        if (Menu_bar_visible[Menu_bar_id::Tools]) Remap_menu_palette_around_window(table);
    }
    Fill_screen_margins(MC_Black);
}

Rgb Menu_color_rgb(Menu_shade shade)
{
    const Per_shade<Rgb> skin = Skin_shades();
    const auto survives_rounding = [](Rgb rgb) { return Round_to_RGB_levels(rgb) == rgb; };
    // The fixed shades replace the skin's only if rounding would alter at least one of them, and
    // then all four are replaced together.
    const bool too_coarse = Current_RGB_levels() == Coarse_RGB_levels && !std::ranges::all_of(skin, survives_rounding);
    return too_coarse ? Coarse_shades[shade] : skin[shade];
}

Color Menu_color_index(Menu_shade shade)
{
    return Current_shades()[shade];
}
