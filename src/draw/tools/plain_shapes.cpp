/*
 * Draws rectangles, circles and ellipses by dragging: the press pushes a `Drag`, the moves follow
 * the pointer and update the display, and the release pops the drag and paints. The outlined and
 * the filled tool of a shape share press and move, and differ only in the tracer that they hand to
 * the helper for the release. A press that is refused or turned into a colour pick pushes nothing.
 */
#include "draw/tools/plain_shapes.h"

#include "draw/shapes.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/view.h"

namespace {

void End_rectangle(void (*paint)(Rect, Color))
{
    const auto drag = Pop_operation_state<Drag>();
    // Inverting the lines of the first corner a second time takes them off the screen again.
    Invert_crossing_lines(drag.start);
    // The undo step is asked for at the release. When it is refused, the lines are gone and the
    // stack is popped already, so only the readout is left to end.
    if (!Take_undo_step()) return End_readout();
    paint(Rect_between(drag.start, Paintbrush_position()), drag.color);
    End_stroke();
}

void Start_round_shape(void (*start_readout)())
{
    if (!Start_stroke()) return;
    Put_paintbrush_aside();
    start_readout();
    Push_operation_state(Drag_from_paintbrush(Take_color(Mouse_K)));
}

void End_circle(void (*paint)(const Circle&, Color))
{
    const auto drag = Pop_operation_state<Drag>();
    // Built from the stored ends, as the preview was, so that the erasing meets the same points.
    const Circle circle = Circle_through(drag.start, drag.end);
    Erase_circle_preview(circle);
    Take_paintbrush_back();
    paint(circle, drag.color);
    End_stroke();
}

void End_ellipse(void (*paint)(const Ellipse&, Color))
{
    const auto drag = Pop_operation_state<Drag>();
    const Ellipse ellipse = Ellipse_to_corner(drag.start, drag.end);
    Erase_ellipse_preview(ellipse);
    Take_paintbrush_back();
    paint(ellipse, drag.color);
    End_stroke();
}

}  // namespace

void Rectangle_12_0()
{
    if (Try_rightclick_colorpick()) return;
    Note_operation_origin();
    Start_size_readout();
    Invert_crossing_lines(Paintbrush_position());
    Push_operation_state(Drag_from_paintbrush(Take_color(Mouse_K)));
}

void Rectangle_12_5()
{
    Follow_drag(Paintbrush_position(), [](const Drag&, const Drag& drag) { Show_size_readout(drag.start); });
}

void Empty_rectangle_0_5()
{
    End_rectangle(Trace_empty_rectangle);
}

void Filled_rectangle_0_5()
{
    End_rectangle(Trace_filled_rectangle);
}

void Circle_12_0()
{
    Start_round_shape(Start_radius_readout);
}

void Circle_12_5()
{
    Follow_drag(Paintbrush_position(), [](const Drag& before, const Drag& after) {
        Show_radius_readout(after.start);
        // The old outline goes first; erased last, it would take out the points that both outlines
        // share.
        Erase_circle_preview(Circle_through(before.start, before.end));
        Preview_circle(Circle_through(after.start, after.end), after.color);
    });
}

void Empty_circle_0_5()
{
    End_circle(Trace_empty_circle_permanent);
}

void Filled_circle_0_5()
{
    End_circle(Trace_filled_circle);
}

void Ellipse_12_0()
{
    Start_round_shape(Start_offset_readout);
}

void Ellipse_12_5()
{
    Follow_drag(Paintbrush_position(), [](const Drag& before, const Drag& after) {
        Show_relative_coordinates(after.start);
        Erase_ellipse_preview(Ellipse_to_corner(before.start, before.end));
        Preview_ellipse(Ellipse_to_corner(after.start, after.end), after.color);
    });
}

void Empty_ellipse_0_5()
{
    End_ellipse(Trace_empty_ellipse_permanent);
}

void Filled_ellipse_0_5()
{
    End_ellipse(Trace_filled_ellipse);
}
