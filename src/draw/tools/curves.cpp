/*
 * Draws Bezier curves over many handler calls, with the operation stack carrying the figure from
 * one to the next. A press pushes a `Drag`, which later calls stretch as the chord, and its
 * release makes a `Shaped_curve` of it. From there the control points are either moved one at a
 * time or both computed from the paintbrush, until the curve is painted. A preview must come off
 * with the same points that drew it, so it is erased before they change.
 */
#include "draw/tools/curves.h"

#include "core/arithmetic.h"
#include "core/picture/compositing.h"
#include "draw/shapes.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/status_bar.h"
#include "screen/view.h"

#include <utility>

namespace {

/// Nine values of the stack. A three-point curve has the last position of the paintbrush on top of them.
struct Shaped_curve {
    Color color = 0;
    Curve points;
};

// Kept beside the stack from the release of the chord until the four-point curve is painted.
bool Cursor_hidden_before_curve = false;

void Start_curve(Mouse_button button)
{
    if (!Start_stroke()) return;
    const Drag line = Drag_from_paintbrush(Take_color(button));
    Paintbrush_hidden = true;
    Preview_point(line.start, line.color);
    Start_offset_readout();
    Push_operation_state(line);
}

void Follow_chord(Mouse_button button)
{
    Follow_drag(Paintbrush_position(), [button](const Drag& before, const Drag& after) {
        // Only the preview reads the colour anew. The drag keeps the one from the press, which is
        // later painted.
        Move_rubber_band(before, {Color_of_buttons(button), after.start, after.end});
    });
}

/// The curve from `start` to `end` whose middle lies under the paintbrush.
Curve Curve_control_points_from_3(Point start, Point end)
{
    // At its middle a Bezier curve is (first + 3 * second + 3 * third + last) / 8, and this solves
    // that for `middle`. With 0, 60 and a middle of 45, `halfway` is 30, `apex` is 15 * 8 / 3 + 30
    // = 70, and the control values are 35 and 65: (0 + 105 + 195 + 60) / 8 = 45.
    const auto along_axis = [](int first, int last, int middle) {
        const float halfway = static_cast<float>(first + last) * 0.5F;
        const auto apex = static_cast<float>((middle - double{halfway}) * (8.0 / 3.0) + halfway);
        const auto towards = [apex](int to) { return Round_float_to_short((apex + static_cast<float>(to)) * 0.5F); };
        return std::pair{towards(first), towards(last)};
    };
    const auto [x2, x3] = along_axis(start.x, end.x, Paintbrush_X);
    const auto [y2, y3] = along_axis(start.y, end.y, Paintbrush_Y);
    return {start, {x2, y2}, {x3, y3}, end};
}

// If both control points coincide, as after a click without a drag, the two crosses cancel out and
// none shows.
void Invert_control_crosses(const Curve& curve)
{
    Draw_xor_cross(curve[1]);
    Draw_xor_cross(curve[2]);
}

void Paint_curve(const Curve& curve, Color color)
{
    Paintbrush_hidden = false;
    Trace_curve_permanent(curve, color);
    Finish_modification();
}

}  // namespace

void Curve_34_points_1_0()
{
    Start_curve(Left_button);
}

void Curve_34_points_2_0()
{
    Start_curve(Right_button);
}

void Curve_34_points_1_5()
{
    Follow_chord(Left_button);
}

void Curve_34_points_2_5()
{
    Follow_chord(Right_button);
}

void Curve_4_points_0_5()
{
    const auto line = Pop_operation_state<Drag>();
    // The division drops fractions: from (0, 0) to (10, 4) it gives (3, 1), so the control points
    // are (3, 1) and (7, 3).
    const Point third{(line.end.x - line.start.x) / 3, (line.end.y - line.start.y) / 3};
    const Shaped_curve curve{line.color, {line.start, line.start + third, line.end - third, line.end}};

    Erase_rubber_band(line);
    Preview_curve(curve.points, curve.color);
    Invert_control_crosses(curve.points);
    Cursor_hidden_before_curve = std::exchange(Cursor_hidden, false);
    Push_operation_state(curve);
    End_readout();
}

void Curve_4_points_1_9()
{
    Resumed<Shaped_curve> curve;
    Curve& points = curve.points;
    const Point target = Paintbrush_position();
    const bool first_is_nearer =
        Distance_between_points(target, points[1]) < Distance_between_points(target, points[2]);
    Point& control = points[first_is_nearer ? 1 : 2];
    if (control == target) return;

    const Cursor_lifted lifted;
    Print_coordinates();
    // The crosses come off first because they were inverted on top of the curve, which must still
    // be there unchanged.
    Invert_control_crosses(points);
    Erase_curve_preview(points);
    control = target;
    Preview_curve(points, curve.color);
    Invert_control_crosses(points);
}

void Curve_4_points_2_9()
{
    const auto curve = Pop_operation_state<Shaped_curve>();
    const Cursor_lifted lifted;
    Cursor_hidden = Cursor_hidden_before_curve;
    Invert_control_crosses(curve.points);
    Erase_curve_preview(curve.points);
    Paint_curve(curve.points, curve.color);
    // Otherwise the button, still held with the stack now empty, would begin another curve.
    Swallow_press();
}

void Curve_3_points_0_5()
{
    const auto line = Pop_operation_state<Drag>();
    End_readout();
    Push_operation_state(Shaped_curve{line.color, Curve_control_points_from_3(line.start, line.end)});
    Push_operation_point(Paintbrush_position());

    // With no button held, the main loop would take the second drag for finished.
    {
        const Cursor_shown shown;
        while (Mouse_K == No_button) Poll_input();
    }
    Erase_line_preview(line.start, line.end);
}

void Curve_3_points_12_11()
{
    if (Pop_operation_point() != Paintbrush_position()) {
        // The block ends before the push below, so that the curve is back on the stack before the
        // position goes on top.
        Resumed<Shaped_curve> curve;
        const Cursor_lifted lifted;
        Print_coordinates();
        Erase_curve_preview(curve.points);
        curve.points = Curve_control_points_from_3(curve.points.front(), curve.points.back());
        Preview_curve(curve.points, curve.color);
    }
    Push_operation_point(Paintbrush_position());
}

void Curve_3_points_0_11()
{
    Pop_operation_point();
    const auto curve = Pop_operation_state<Shaped_curve>();
    const Cursor_lifted lifted;
    Erase_curve_preview(curve.points);
    // Computed afresh, so that a movement since the last preview still counts.
    Paint_curve(Curve_control_points_from_3(curve.points.front(), curve.points.back()), curve.color);
}
