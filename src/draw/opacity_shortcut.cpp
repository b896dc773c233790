/*
 * Turns typed digits into the opacity of the transparency effect, then rebuilds its tables.
 */
#include "draw/opacity_shortcut.h"

#include "core/clock.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/effects.h"

#include <optional>

namespace {
// Empty until the first digit, which therefore counts as tens.
std::optional<Ticks> Colorize_last_digit_time;
}

void Shortcut_colorize_opacity(int digit)
{
    if (!Colorize_mode) Switch_transparency_on();

    const bool second_digit = Colorize_last_digit_time &&
                              Ticks_since(*Colorize_last_digit_time) < static_cast<Ticks>(Config.Double_key_speed);
    Colorize_last_digit_time = Current_ticks();

    // Typing 4 and then 7 gives 40, then 47. After a 0, stored as 100, the remainder makes the
    // tens 0 again, so a quick 5 gives 5.
    const int typed = second_digit ? Colorize_opacity % 100 / 10 * 10 + digit : digit * 10;
    Colorize_opacity = typed != 0 ? typed : 100;
    Build_transparency_tables();
}
