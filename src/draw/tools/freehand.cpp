#include "draw/tools/freehand.h"

#include "core/clock.h"
#include "core/picture/compositing.h"
#include "draw/airbrush.h"
#include "draw/shapes.h"
#include "draw/stamp.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/status_bar.h"
#include "screen/view.h"

// The stack holds the last position of the paintbrush.

namespace {

/// The next burst or stamp is due once the clock is past it. A press sets it anew, for its own stroke.
Ticks Airbrush_next_time = 0;

Ticks Airbrush_interval()
{
    constexpr int unit = 10;
    return Airbrush_delay * unit;
}

bool Airbrush_is_due()
{
    return Has_passed(Airbrush_next_time + 1);
}

/// Brings the position on the stack up to date, and returns the one that it held.
Point Advance_stroke()
{
    const Point last = Pop_operation_point();
    Push_operation_point(Paintbrush_position());
    return last;
}

bool Start_with_stamp(Mouse_button button)
{
    if (!Start_stroke()) return false;
    Apply_paintbrush(Paintbrush_position(), Take_color(button));
    return true;
}

void Start_continuous(Mouse_button button)
{
    if (Start_with_stamp(button)) Push_operation_point(Paintbrush_position());
}

void Follow_continuous(Mouse_button button)
{
    const Point last = Advance_stroke();
    if (last == Paintbrush_position()) return;

    const Cursor_lifted lifted;
    Print_coordinates();
    Trace_line_permanent(last, Paintbrush_position(), Color_of_buttons(button));
}

void Start_discontinuous(Mouse_button button)
{
    if (!Start_with_stamp(button)) return;
    Push_operation_point(Paintbrush_position());
    Print_coordinates();
    Airbrush_next_time = Current_ticks() + Airbrush_interval();
}

void Follow_discontinuous(Mouse_button button)
{
    if (Advance_stroke() == Paintbrush_position()) return;

    const Cursor_lifted lifted;
    Print_coordinates();
    if (!Airbrush_is_due()) return;
    // Counted from the time that was due, so that the stamps catch up after a rest.
    Airbrush_next_time += Airbrush_interval();
    Apply_paintbrush(Paintbrush_position(), Color_of_buttons(button));
}

void Start_dot(Mouse_button button)
{
    if (Start_with_stamp(button)) Push_operation_value(0);
}

void Start_airbrush(Mouse_button button)
{
    if (!Start_stroke()) return;
    Take_color(button);
    // Whatever the time left from an earlier stroke: once the clock has gone half its round past it, that time
    // would look as if it were still to come, and no burst would ever be due.
    Spray_airbrush(button);
    Airbrush_next_time = Current_ticks() + Airbrush_interval();
    Push_operation_point(Paintbrush_position());
}

void End_freehand()
{
    Operation_stack_size = 0;
    Finish_modification();
}

}  // namespace

void Freehand_mode1_1_0()
{
    Start_continuous(Left_button);
}

void Freehand_mode1_2_0()
{
    Start_continuous(Right_button);
}

void Freehand_mode1_1_2()
{
    Follow_continuous(Left_button);
}

void Freehand_mode1_2_2()
{
    Follow_continuous(Right_button);
}

void Freehand_mode2_1_0()
{
    Start_discontinuous(Left_button);
}

void Freehand_mode2_2_0()
{
    Start_discontinuous(Right_button);
}

void Freehand_mode2_1_2()
{
    Follow_discontinuous(Left_button);
}

void Freehand_mode2_2_2()
{
    Follow_discontinuous(Right_button);
}

void Freehand_mode12_0_2()
{
    End_freehand();
}

void Freehand_mode3_1_0()
{
    Start_dot(Left_button);
}

void Freehand_Mode3_2_0()
{
    Start_dot(Right_button);
}

void Freehand_mode3_0_1()
{
    End_freehand();
}

void Airbrush_1_0()
{
    Start_airbrush(Left_button);
}

void Airbrush_2_0()
{
    Start_airbrush(Right_button);
}

void Airbrush_12_2()
{
    if (Advance_stroke() != Paintbrush_position()) {
        const Cursor_lifted lifted;
        Print_coordinates();
    }
    if (!Airbrush_is_due()) return;
    Airbrush_next_time = Current_ticks() + Airbrush_interval();
    Spray_airbrush((Mouse_K & Left_button) != 0 ? Left_button : Right_button);
}

void Airbrush_0_2()
{
    End_freehand();
}
