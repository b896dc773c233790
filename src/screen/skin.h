#pragma once

#include "core/enum_array.h"
#include "core/picture/block.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

/// A small image of a fixed size.
template <int Width, int Height>
struct Sprite {
    std::array<Color, Width * Height> pixels{};

    Block_view view() { return {pixels.data(), Width, Height}; }
    Const_block_view view() const { return {pixels.data(), Width, Height}; }
    Color at(int x, int y) const { return view().at(x, y); }
};

/// The four shades that the interface is drawn in.
enum class Menu_shade { Black, Dark, Light, White };
constexpr int Menu_shade_count = 4;
template <typename T>
using Per_shade = Enum_array<Menu_shade, T, Menu_shade_count>;

enum class Cursor_sprite_id { Arrow, Drawing, Picking, Busy, Move, Separator, Thin_drawing, Thin_picking };
constexpr int Cursor_sprite_count = 8;
constexpr int Cursor_side = 15;

struct Cursor_image {
    Sprite<Cursor_side, Cursor_side> sprite;
    Point hotspot;
};

/// The icons that can take the place of a menu button's own.
enum class Menu_icon {
    Color_brush,
    Mono_brush,
    Discontinuous_freehand,
    Dot_freehand,
    Contour_fill,
    Four_point_curve,
    Connected_lines,
    Centered_lines,
    Ellipses,
    Polyforms,
    Replace_color,
    Gradient_ellipse,
    Vertical_palette_scroll,
    None = 255,  ///< The button shows its own part of the bar.
};
constexpr int Menu_icon_count = 13;

enum class Effect_icon { Shade, Transparency, Smooth, Tiling, Stencil, Sieve, Grid, Mask, Smear };
constexpr int Effect_icon_count = 9;

/// The small icons: five kinds of drive, then these two.
constexpr int Bookmark_icon = 5;
constexpr int Dropdown_arrow_icon = 6;
constexpr int Small_icon_count = 7;

constexpr int Sieve_pattern_count = 12;
using Sieve_rows = std::array<std::uint16_t, 16>;  ///< A word for each row; bit 0 is the leftmost column.

using Help_font = std::array<Sprite<6, 8>, 256>;

struct Bar_images {
    Image_buffer normal;
    Image_buffer selected;  ///< With every button pressed.
    Image_buffer working;   ///< What is shown: each button is copied into it from one of the other two.
};

/// Every graphic of the interface. All but the logo follow the menu colours while the skin is the current one.
struct Interface_graphics {
    Enum_array<Cursor_sprite_id, Cursor_image, Cursor_sprite_count> Cursor_sprite;
    std::array<Sieve_rows, Sieve_pattern_count> Sieve_pattern{};
    Bar_images Menu_block;
    Bar_images Layerbar_block;
    Bar_images Statusbar_block;
    Enum_array<Menu_icon, Sprite<16, 16>, Menu_icon_count> Menu_sprite;
    Enum_array<Menu_icon, Sprite<16, 16>, Menu_icon_count> Menu_selected_sprite;
    Enum_array<Effect_icon, Sprite<14, 14>, Effect_icon_count> Effect_sprite;
    std::array<std::array<Sprite<14, 10>, 16>, 3> Layer_sprite;  ///< By state, then layer.
    std::array<Sprite<8, 8>, Small_icon_count> Drive_sprite;
    Sprite<231, 56> Logo;
    Sprite<173, 16> Preview;  ///< A sample, for choosing among skins.
    Help_font Help_font_norm;
    Help_font Help_font_bold;
    std::array<Sprite<12, 16>, 64> Help_font_title;

    Palette Default_palette{};
    Per_shade<Color> Shade_color{};  ///< Indices into `Default_palette`, like the next one.
    Color Color_trans = 0;
};

/// A pixel of a glyph is 1 where it is inked, and else 0.
using Gui_font = std::array<Sprite<8, 8>, 256>;

extern std::unique_ptr<Interface_graphics> Gfx;
extern std::unique_ptr<Gui_font> Menu_font;

/// Why the last skin or font could not be loaded.
extern std::string Gui_loading_error_message;

/// Read a skin sheet and a font image. Null, with the first fault in `Gui_loading_error_message`, for a bad one.
/// They throw `std::bad_alloc`.
std::unique_ptr<Interface_graphics> Parse_gui_skin_image(const SDL_Surface& image);
std::unique_ptr<Gui_font> Parse_gui_font_image(const SDL_Surface& image);

/// Makes a skin the current one, in the settings too, and its own shades the menu colours.
/// The caller goes on to `Choose_menu_colors` and redraws.
void Select_skin(std::string file_name, std::unique_ptr<Interface_graphics> skin);
