#pragma once

#include <cstdint>

/// Milliseconds since the start. The count wraps after 49 days, so ticks are only ever compared by difference.
using Ticks = std::uint32_t;

Ticks Current_ticks();
void Sleep_for(int milliseconds);

inline Ticks Ticks_since(Ticks start)
{
    return Current_ticks() - start;
}

inline bool Has_passed(Ticks deadline)
{
    return static_cast<std::int32_t>(Current_ticks() - deadline) >= 0;
}

/// The delay timer counts in units of 55 ms. Its users set `Timer_state` too; polling only ever makes it `Elapsed`.
enum class Timer_phase { Waiting, Elapsed, Stopped };
extern Timer_phase Timer_state;

void Start_delay_timer(int units);

/// Sets `Timer_state` to `Elapsed` once more than the started number of units have passed.
void Poll_delay_timer();
