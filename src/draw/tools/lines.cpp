/*
 * Draws single lines, connected lines, polygons and lines from a centre as gestures spread over
 * several calls, with the state between calls on the operation stack. What one call pushes, a
 * later one must pop in the reverse order and with the same types. A temporary preview shows the
 * line to come, and is erased before the permanent trace is painted. Connected lines and polygons
 * share `Chain` and its helpers, and a press with another button than the first ends the figure.
 */
#include "draw/tools/lines.h"

#include "core/picture/compositing.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "draw/stamp.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/status_bar.h"
#include "screen/view.h"

#include <optional>

namespace {

/// Connected lines: six values of the stack. Between two segments, the button lies under them once more.
/// A polygon has its first vertex under all that.
struct Chain {
    int button = 0;
    Drag segment;
};

/// In `Chain::button`, until the first segment has been painted.
constexpr int Unstamped_start = 0x80;

/// Centred lines, once the centre is placed: seven values of the stack.
struct Fan {
    int button = 0;
    Point center;
    Point painted_end;
    Point shown_end;

    /// The colour may change during the gesture.
    Drag ray() const { return {Color_of_buttons(button), center, shown_end}; }
};

Drag Start_thin_line()
{
    const Drag line = Drag_from_paintbrush(Take_color(Mouse_K));
    Put_paintbrush_aside();
    Preview_point(line.start, line.color);
    Start_offset_readout();
    return line;
}

// The start gets a stamp of its own because the trace paints only the points after it.
void Paint_line_with_start(const Drag& line)
{
    Apply_paintbrush(line.start, line.color);
    Trace_line_permanent(line.start, line.end, line.color);
}

void Start_chain()
{
    Push_operation_state(Chain{Mouse_K | Unstamped_start, Start_thin_line()});
}

/// For a press between two segments. The chain's own button starts the next one; any other takes the chain off the
/// stack and the screen, and gives the segment that was dropped.
std::optional<Drag> Continue_or_drop_chain()
{
    // The chain lies on top, so it comes off before the button beneath. Pushing back the chain
    // alone restores the six values that the release pops.
    const auto chain = Pop_operation_state<Chain>();
    if (Mouse_K == Pop_operation_value()) {
        Push_operation_state(chain);
        return std::nullopt;
    }
    Erase_rubber_band(chain.segment);
    Take_paintbrush_back();
    return chain.segment;
}

}  // namespace

void Line_12_0()
{
    if (Start_stroke()) Push_operation_state(Start_thin_line());
}

void Line_12_5()
{
    const Point start = Resumed<Drag>().start;
    Follow_drag(Constrained_line_end(start), [](const Drag& before, const Drag& after) {
        Move_rubber_band(before, {Color_of_buttons(Mouse_K), after.start, after.end});
    });
}

void Line_0_5()
{
    const auto line = Pop_operation_state<Drag>();
    Take_paintbrush_back();
    Erase_rubber_band(line);
    // Both ends come from the stored drag and not from the pointer, so an end that was constrained
    // stays so.
    Paint_line_with_start(line);
    End_stroke();
}

void K_line_12_0()
{
    if (Start_stroke()) Start_chain();
}

void K_line_12_6()
{
    Follow_drag(Paintbrush_position(), Move_rubber_band);
}

void K_line_0_6()
{
    const auto [flagged_button, segment] = Pop_operation_state<Chain>();
    Start_offset_readout();
    Erase_rubber_band(segment);

    Take_paintbrush_back();
    // Only the first segment stamps its start; a later one starts on the last point of the segment
    // before, which is painted already.
    if ((flagged_button & Unstamped_start) != 0) Apply_paintbrush(segment.start, segment.color);
    Trace_line_permanent(segment.start, Paintbrush_position(), segment.color);
    Put_paintbrush_aside();

    // With button 1, the first release finds 0x81, stamps, and pushes 1 and then a chain with 1.
    // The next press compares the lower 1 with its own button, and the release after it finds no
    // flag.
    const int button = flagged_button & ~Unstamped_start;
    Push_operation_value(button);
    Push_operation_state(Chain{button, Drag_from_paintbrush(segment.color)});
}

void K_line_12_7()
{
    if (!Continue_or_drop_chain()) return;
    End_stroke();
    Swallow_press();
}

void Polygon_12_0()
{
    if (!Start_stroke()) return;
    Push_operation_point(Paintbrush_position());
    Start_chain();
}

void Polygon_12_9()
{
    const std::optional<Drag> dropped = Continue_or_drop_chain();
    if (!dropped) return;
    // The dropped segment supplies only its start, the last painted vertex. After (0,0), (10,0)
    // and (10,10), the closing side runs from (10,10) to (0,0), wherever the pointer is.
    Trace_line_permanent(dropped->start, Pop_operation_point(), dropped->color);
    End_stroke();
    Swallow_press();
}

void Polyform_12_0()
{
    if (!Start_stroke()) return;
    const Drag side = Drag_from_paintbrush(Take_color(Mouse_K));
    Apply_paintbrush(side.start, side.color);
    Preview_point(side.start, side.color);
    Push_operation_state(Polyform{side.start, side, Mouse_K});
}

void Polyform_12_8()
{
    const auto [first, side, button] = Pop_operation_state<Polyform>();
    const bool closing = Mouse_K != button;
    const Point vertex = closing ? first : Paintbrush_position();
    if (!closing) {
        // The next side is stored before the early return, so the stack keeps its state either
        // way. Both ends are compared because a pointer back on the start may still have a preview
        // drawn to elsewhere, which must be erased.
        Push_operation_state(Polyform{first, Drag_from_paintbrush(side.color), button});
        if (side.start == vertex && side.end == vertex) return;
    }

    const Cursor_lifted lifted;
    Print_coordinates();
    Erase_rubber_band(side);
    Trace_line_permanent(side.start, vertex, side.color);
    if (!closing) return Preview_point(vertex, side.color);
    Finish_modification();
    Swallow_press();
}

void Polyform_0_8()
{
    Resumed<Polyform> form;
    Drag& side = form.side;
    if (side.end == Paintbrush_position()) return;

    const Cursor_lifted lifted;
    Print_coordinates();
    Erase_line_preview(side.start, side.end);
    side.end = Paintbrush_position();
    Preview_line(side.start, side.end, side.color);
}

void Centered_lines_12_0()
{
    if (!Start_stroke()) return;
    Take_color(Mouse_K);
    Start_offset_readout();
    Push_operation_value(Mouse_K);
    Push_operation_point(Paintbrush_position());
}

void Centered_lines_12_3()
{
    Pop_operation_point();
    Push_operation_point(Paintbrush_position());
}

void Centered_lines_0_3()
{
    // The point must come off first, as the button lies under it. The centre is where the button
    // was let go.
    Pop_operation_point();
    const Point center = Paintbrush_position();
    const Fan fan{Pop_operation_value(), center, center, center};
    Preview_point(center, fan.ray().color);
    Put_paintbrush_aside();
    Push_operation_state(fan);
}

void Centered_lines_0_7()
{
    Resumed<Fan> fan;
    if (fan.shown_end == Paintbrush_position()) return;

    const Cursor_lifted lifted;
    const Drag before = fan.ray();
    fan.shown_end = Paintbrush_position();
    Move_rubber_band(before, fan.ray());
}

void Centered_lines_12_7()
{
    const auto fan = Pop_operation_state<Fan>();
    const Point end = Paintbrush_position();
    const bool closing = Mouse_K != fan.button;
    if (!closing) {
        Push_operation_state(Fan{fan.button, fan.center, end, end});
        // A button held still paints one ray. With the centre at (50,50), a press at (60,50)
        // differs from `painted_end` and paints; the next call finds both ends at (60,50) and
        // returns.
        if (fan.painted_end == end && fan.shown_end == end) return;
    }

    const Cursor_lifted lifted;
    Take_paintbrush_back();
    Erase_rubber_band(fan.ray());
    if (closing) {
        End_stroke();
        return Swallow_press();
    }

    const Drag ray{fan.ray().color, fan.center, end};
    Smear_start = true;
    Paint_line_with_start(ray);
    Put_paintbrush_aside();
    Pixel_figure_preview(end, ray.color);  // A line of no length has no points.
    Preview_line(ray.start, ray.end, ray.color);
}
