/*
 * Paints one burst of random dots in a disc around the paintbrush, either in a single colour or in
 * each colour by its own flow.
 */
#include "draw/airbrush.h"

#include "core/picture/pictures.h"
#include "core/random.h"
#include "draw/color_cache.h"
#include "draw/figures.h"
#include "draw/stamp.h"
#include "screen/cursor.h"
#include "screen/view.h"

bool Airbrush_mode = true;
int Airbrush_size = 31;
int Airbrush_delay = 1;
int Airbrush_mono_flow = 10;
std::array<std::uint8_t, Color_count> Airbrush_multi_flow{};

namespace {

void Spray(int attempts, Color color)
{
    const Circle disc{Paintbrush_position(), Airbrush_size / 2};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // A size of 31 gives a radius of 15 and offsets from -15 to 15. They fill a square, whose
        // corners the disc then rejects.
        const Point offset{Random_below(Airbrush_size) - disc.radius, Random_below(Airbrush_size) - disc.radius};
        if (disc.covers(offset)) Apply_paintbrush(disc.center + offset, color);
    }
}

}  // namespace

void Spray_airbrush(Mouse_button button)
{
    const Cursor_lifted lifted;
    const Color_cache_scope cache;
    const bool left = button == Left_button;

    if (Airbrush_mode) {
        Spray(Airbrush_mono_flow, left ? Fore_color : Back_color);
        return;
    }

    // The order changes from burst to burst, so that no colour always ends up on top.
    const int direction = Random_below(2) == 1 ? 1 : -1;
    const int first = Random_below(Color_count);
    for (int i = 0; i < Color_count; ++i) {
        // The cast wraps round, so each colour has its turn once: from 250, ten steps up lead to
        // 4.
        const auto color = static_cast<Color>(first + i * direction);
        Spray(Airbrush_multi_flow[color], left ? color : Back_color);
    }
}
