#include "core/clock.h"

#include <SDL.h>

Timer_phase Timer_state = Timer_phase::Waiting;

namespace {

constexpr Ticks Timer_unit = 55;

Ticks Timer_start = 0;  ///< The beginning of the unit in which the timer was started.
Ticks Timer_delay = 0;  ///< In units.

}  // namespace

Ticks Current_ticks()
{
    return SDL_GetTicks();
}

void Sleep_for(int milliseconds)
{
    SDL_Delay(milliseconds);
}

void Start_delay_timer(int units)
{
    Timer_start = Current_ticks() / Timer_unit * Timer_unit;
    Timer_delay = units;
}

void Poll_delay_timer()
{
    if (Ticks_since(Timer_start) / Timer_unit > Timer_delay) Timer_state = Timer_phase::Elapsed;
}
