/*
 * Holds the state that a tool's gesture carries from one handler call to the next, as a stack of
 * plain integers. Begin_operation empties it and sets up the cursor and the colour-change flag;
 * points and whole records then share the same stack, so they must come off in the reverse order
 * of their pushing. The remaining functions serve the gestures themselves, with their starting
 * side, coordinates and distances.
 */
#include "draw/operation.h"

#include "core/arithmetic.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "draw/figures.h"
#include "draw/stamp.h"
#include "draw/tool_preview.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/status_bar.h"
#include "screen/view.h"

#include <cmath>

bool Allow_color_change_during_operation = true;

namespace {

// An empty stack is a depth too, so there is one value fewer than there are depths.
std::array<int, Operation_depth_count - 1> Operation_stack;

bool Allows_color_change(Operation_id operation)
{
    return operation == Operation_id::Continuous_freehand || operation == Operation_id::Discontinuous_freehand ||
           operation == Operation_id::Centered_lines || operation == Operation_id::Airbrush;
}

/// Five characters, the first of which is the sign.
std::string Signed_readout(int offset)
{
    // The sign replaces the first of five places, which leaves four for digits: 12 becomes the
    // sign, two spaces and 12.
    std::string text = Format("%5d", std::abs(offset));
    text.front() = Sign_glyph(offset);
    return text;
}

}  // namespace

bool Is_interrupting_operation(Operation_id operation)
{
    switch (operation) {
    case Operation_id::Grab_brush:
    case Operation_id::Lasso:
    case Operation_id::Colorpicker:
    case Operation_id::Place_magnifier:
    case Operation_id::Rotate_brush:
    case Operation_id::Stretch_brush:
    case Operation_id::Right_click_colorpick: return true;
    default: return false;
    }
}

void Begin_operation(Operation_id operation)
{
    Brush_rotation_center.reset();
    Current_operation = operation;
    // An interrupting tool leaves the remembered one alone, so that it can be resumed.
    if (!Is_interrupting_operation(operation)) Operation_before_interrupt = operation;
    Allow_color_change_during_operation = Allows_color_change(operation);
    Cursor_shape = Cursor_for_operation(operation);
    // Values of an unfinished gesture are dropped here, even when the new tool only interrupts.
    Operation_stack_size = 0;
}

void Push_operation_value(int value)
{
    // Nothing checks the bounds, here or in the other stack functions; the callers have to balance
    // pushes and pops.
    Operation_stack[Operation_stack_size++] = value;
}

int Pop_operation_value()
{
    return Operation_stack[--Operation_stack_size];
}

void Push_operation_point(Point point)
{
    Push_operation_value(point.x);
    Push_operation_value(point.y);
}

Point Pop_operation_point()
{
    // y was pushed last, so it comes off first.
    const int y = Pop_operation_value();
    return {Pop_operation_value(), y};
}

void* Grow_operation_stack(int count)
{
    Operation_stack_size += count;
    return &Operation_stack[Operation_stack_size - count];
}

const void* Shrink_operation_stack(int count)
{
    Operation_stack_size -= count;
    // The values stay in memory until the next push overwrites them, so the caller must copy them
    // out before that.
    return &Operation_stack[Operation_stack_size];
}

void Note_operation_origin()
{
    Operation_in_magnifier = Mouse_X >= Main_X_zoom;
    Smear_start = true;
}

void Show_relative_coordinates(Point origin)
{
    if (Config.Coordinates == Coordinates_mode::Absolute) return Print_coordinates();
    if (!Menu_is_visible) return;

    constexpr int x_column = 2;
    constexpr int y_column = 12;
    Print_in_status_bar(Signed_readout(Paintbrush_X - origin.x), x_column);
    Print_in_status_bar(Signed_readout(Paintbrush_Y - origin.y), y_column);
}

int Distance_between_points(Point a, Point b)
{
    return Round_float_to_short(static_cast<float>(std::sqrt(Squared_length(b - a))));
}
