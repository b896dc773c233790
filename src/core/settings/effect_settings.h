#pragma once

#include "core/color/palette.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

// The drawing modes and their data. Dialogs write them, the drawing engine reads them,
// and the binary settings file keeps some of them.

extern bool Shade_mode, Quick_shade_mode, Colorize_mode, Smooth_mode, Tiling_mode, Smear_mode;
extern bool Stencil_mode, Mask_mode, Sieve_mode, Snap_mode;
extern bool Show_grid;  ///< Over the magnified view.

/// Whether the effects button is drawn pressed. Showing the grid does not count.
bool Any_effect_is_on();

extern Color_tags Stencil;        ///< Colours of the current layer that are protected.
extern Color_tags Mask_table;     ///< Colours of the spare picture that protect the pixel under them.
extern Color_tags Exclude_color;  ///< Colours that the searches for a nearest colour skip.

constexpr int Max_sieve_side = 16;
using Sieve_cells = std::array<std::array<bool, Max_sieve_side>, Max_sieve_side>;
extern Sieve_cells Sieve;              ///< By column, then row; true where paint may land.
extern int Sieve_width, Sieve_height;  ///< The cells in use, from 1.

/// For a point of the picture.
inline bool Sieve_value_at(int x, int y)
{
    return Sieve[x % Sieve_width][y % Sieve_height];
}

constexpr int Max_snap_side = 80;
extern int Snap_width, Snap_height;       ///< The grid's cell in picture pixels, from 1.
extern int Snap_offset_X, Snap_offset_Y;  ///< Its origin, inside the first cell.

using Smooth_weights = std::array<std::array<std::uint8_t, 3>, 3>;
extern Smooth_weights Smooth_matrix;  ///< By column, then row; 0 to 99 each.

extern int Tiling_offset_X, Tiling_offset_Y;  ///< In picture pixels.

enum class Colorize_method { Interpolated, Additive, Subtractive, Alpha };
extern Colorize_method Colorize_current_mode;
extern int Colorize_opacity;  ///< In percent.

/// For each component, its share of a blend times 256: as the colour underneath, and as the paint.
extern std::array<std::uint16_t, 256> Factors_table, Factors_inv_table;

/// To be called whenever `Colorize_opacity` changes.
void Build_transparency_tables();

/// What a shading step does at the end of its run of colours: stop at the end, wrap round, or not move at all.
enum class Shade_overflow : std::uint8_t { Normal, Loop, No_saturation };

/// A cell is a colour, or `Blank_shade_cell`; either may carry `Disabled_shade_cell`. Only plain colours form runs.
using Shade_cell = std::uint16_t;
constexpr Shade_cell Blank_shade_cell = 0x0100;
constexpr Shade_cell Disabled_shade_cell = 0x8000;
constexpr int Shade_cell_count = 512;
constexpr int Shade_count = 8;

struct Shade_ramp {
    std::array<Shade_cell, Shade_cell_count> cells{};
    std::uint8_t step = 1;
    Shade_overflow mode = Shade_overflow::Normal;

    friend bool operator==(const Shade_ramp&, const Shade_ramp&) = default;
};

extern std::array<Shade_ramp, Shade_count> Shade_list;
extern int Shade_current;  ///< An index into `Shade_list`.

extern Color_table Shade_table_left, Shade_table_right;  ///< What each colour becomes under either mouse button.
extern const Color_table* Shade_table;                   ///< The one of the two that the stroke under way uses.

/// Calls `visit(span)` for each stretch of enabled colours, in the order of the cells.
void For_each_shade_run(std::span<const Shade_cell> cells, auto&& visit)
{
    const auto is_color = [](Shade_cell cell) { return cell < Color_count; };
    for (auto first = std::ranges::find_if(cells, is_color); first != cells.end();) {
        const auto last = std::find_if_not(first, cells.end(), is_color);
        visit(std::span<const Shade_cell>(first, last));
        first = std::find_if(last, cells.end(), is_color);
    }
}

/// Fills both shade tables from a shade: the left one steps forward through each run, the right one backward.
void Build_shade_lookup_tables(const Shade_ramp& shade);

extern int Quick_shade_step;  ///< In palette entries, 1 to 255.
extern Shade_overflow Quick_shade_loop;
