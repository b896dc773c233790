/*
 * Holds the state of the drawing effects as globals and computes the tables derived from it. One
 * builder turns the opacity into two tables of products, the other turns a shade ramp into one
 * colour map per mouse button. Neither follows its source by itself: after a change to the opacity
 * or to a ramp, the tables are stale until the matching builder is called.
 */
#include "core/settings/effect_settings.h"

#include "core/arithmetic.h"

#include <algorithm>
#include <span>

bool Shade_mode, Quick_shade_mode, Colorize_mode, Smooth_mode, Tiling_mode, Smear_mode;
bool Stencil_mode, Mask_mode, Sieve_mode, Snap_mode;
bool Show_grid;

Color_tags Stencil, Mask_table, Exclude_color;

Sieve_cells Sieve;
int Sieve_width = Max_sieve_side, Sieve_height = Max_sieve_side;

int Snap_width = 8, Snap_height = 8;
int Snap_offset_X = 0, Snap_offset_Y = 0;

Smooth_weights Smooth_matrix;

int Tiling_offset_X = 0, Tiling_offset_Y = 0;

Colorize_method Colorize_current_mode = Colorize_method::Interpolated;
int Colorize_opacity = 50;
// Zero until `Build_transparency_tables` has run, although the opacity already starts at 50.
std::array<std::uint16_t, 256> Factors_table, Factors_inv_table;

std::array<Shade_ramp, Shade_count> Shade_list;
int Shade_current = 0;
Color_table Shade_table_left = Identity_table(), Shade_table_right = Identity_table();
const Color_table* Shade_table = &Shade_table_left;

int Quick_shade_step = 1;
Shade_overflow Quick_shade_loop = Shade_overflow::Normal;

namespace {

/// Enters into the table where a step takes each colour of a run.
void Step_through_run(std::span<const Shade_cell> run, int step, Shade_overflow mode, Color_table& table)
{
    const int length = static_cast<int>(run.size());
    for (int place = 0; place < length; ++place) {
        // In a run of 4 with step 1, the last place wants 4: `Normal` clamps it to 3, `Loop` wraps
        // it to 0, and `No_saturation` leaves the table's entry alone. A colour that occurs twice
        // keeps the entry of its later place, unless that place is skipped.
        const int wanted = place + step;
        int reached = std::clamp(wanted, 0, length - 1);
        if (mode == Shade_overflow::Loop) reached = Modulo(wanted, length);
        if (mode == Shade_overflow::No_saturation && reached != wanted) continue;
        table[run[place]] = static_cast<Color>(run[reached]);
    }
}

}  // namespace

bool Any_effect_is_on()
{
    return Shade_mode || Quick_shade_mode || Colorize_mode || Smooth_mode || Tiling_mode || Smear_mode ||
           Stencil_mode || Mask_mode || Sieve_mode || Snap_mode;
}

void Build_transparency_tables()
{
    // Rounded down, so the two shares may add up to less than 256: an opacity of 33 gives 171 and
    // 84. The largest product, 255 * 256 = 65280, still fits in 16 bits.
    const int under = (100 - Colorize_opacity) * 256 / 100;
    const int paint = Colorize_opacity * 256 / 100;
    for (int component = 0; component < 256; ++component) {
        Factors_table[component] = static_cast<std::uint16_t>(component * under);
        Factors_inv_table[component] = static_cast<std::uint16_t>(component * paint);
    }
}

void Build_shade_lookup_tables(const Shade_ramp& shade)
{
    // Colours outside the runs, and those that `No_saturation` skips, must map to themselves, so
    // both tables start afresh.
    Shade_table_left = Shade_table_right = Identity_table();

    For_each_shade_run(shade.cells, [&](std::span<const Shade_cell> run) {
        Step_through_run(run, shade.step, shade.mode, Shade_table_left);
        Step_through_run(run, -shade.step, shade.mode, Shade_table_right);
    });
}
