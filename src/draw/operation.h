#pragma once

#include "core/geometry.h"
#include "screen/operation_state.h"

#include <cstring>
#include <type_traits>

// Every tool is a small state machine. The main loop picks a handler by the current operation, the mouse button and
// the depth of the operation stack; the handler pops the state of its gesture, draws, and pushes the new state.

/// Whether the colour and paintbrush-size shortcuts act in the middle of a gesture of the current operation.
extern bool Allow_color_change_during_operation;

/// Whether the operation only borrows the pointer, and ends with `Begin_operation(Operation_before_interrupt)`.
bool Is_interrupting_operation(Operation_id operation);

/// Makes an operation current, with its cursor and an empty stack. The cursor must be off the screen.
/// However many interruptions follow each other, `Operation_before_interrupt` stays the last real tool.
void Begin_operation(Operation_id operation);

/// The stack holds 15 values, and a handler pops only what was pushed.
void Push_operation_value(int value);
int Pop_operation_value();

/// A point takes two values.
void Push_operation_point(Point point);
Point Pop_operation_point();

/// The memory of the `count` values on top of the stack, after making room for them or before giving them up.
void* Grow_operation_stack(int count);
const void* Shrink_operation_stack(int count);

/// A record takes as many values as it is long.
template <typename State>
void Push_operation_state(const State& state)
{
    static_assert(std::is_trivially_copyable_v<State> && sizeof(State) % sizeof(int) == 0);
    std::memcpy(Grow_operation_stack(sizeof(State) / sizeof(int)), &state, sizeof(State));
}

template <typename State>
State Pop_operation_state()
{
    State state;
    std::memcpy(static_cast<void*>(&state), Shrink_operation_stack(sizeof(State) / sizeof(int)), sizeof(State));
    return state;
}

/// The record on top of the stack, to be read and changed until it goes back there at the end of the scope.
template <typename State>
class [[nodiscard]] Resumed : public State {
public:
    Resumed() : State(Pop_operation_state<State>()) {}
    ~Resumed() { Push_operation_state<State>(*this); }

    Resumed(const Resumed&) = delete;
    Resumed& operator=(const Resumed&) = delete;
};

/// Starts every gesture: notes on which side of the magnifier's separator it is, and makes the smear start afresh.
void Note_operation_origin();

/// Shows the paintbrush position in the status bar: as its offset from `origin`, when the settings ask for that.
void Show_relative_coordinates(Point origin);

/// Rounded to the nearest pixel.
int Distance_between_points(Point a, Point b);
