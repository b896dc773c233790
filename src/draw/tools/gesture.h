#pragma once

#include "core/color/palette.h"
#include "core/geometry.h"
#include "core/picture/page.h"
#include "draw/operation.h"
#include "screen/cursor.h"

// What the handlers of all the tools share. A handler is named after its tool, the mouse button that it serves
// (0 none, 1 left, 2 right, 12 either) and the depth of the operation stack at which it runs.

/// A figure that is pulled out from a fixed point: five values of the stack.
struct Drag {
    Color color = 0;
    Point start;
    Point end;  ///< Where the paintbrush was when the figure was last shown.
};

/// A figure of no size yet, at the paintbrush.
Drag Drag_from_paintbrush(Color color);

/// Moves the end of the drag on top of the stack to `end`. Unless it is there already, `redraw(before, after)` is
/// called with the cursor off the screen.
void Follow_drag(Point end, auto&& redraw)
{
    Resumed<Drag> drag;
    if (end == drag.end) return;

    const Drag before = drag;
    drag.end = end;
    const Cursor_lifted lifted;
    redraw(before, drag);
}

/// An outline that is drawn by hand: eight values of the stack.
struct Polyform {
    Point first;
    Drag side;  ///< From the last vertex.
    int button = 0;
};

// The start of a gesture.

/// Starts picking a colour instead, if the settings give the right button that meaning now.
[[nodiscard]] bool Try_rightclick_colorpick();

/// An undo step with copies of those layers. When it is refused, the rest of the press is swallowed.
[[nodiscard]] bool Take_undo_step(Layer_mask layers);
[[nodiscard]] bool Take_undo_step();

/// The usual start of a painting gesture: no colour pick, the origin, and an undo step for the current layer.
[[nodiscard]] bool Start_stroke();

/// The fore colour for the left button alone, and else the back colour.
Color Color_of_buttons(int buttons);
/// The same, and the drawing engine is told which button paints from now on.
Color Take_color(int buttons);

// Previews.

/// A thin preview is followed with a single point. These two need the cursor off the screen.
void Put_paintbrush_aside();
void Take_paintbrush_back();

/// A straight preview that includes its start.
void Preview_rubber_band(const Drag& line);
void Erase_rubber_band(const Drag& line);
/// Does both, and shows the new length in the status bar.
void Move_rubber_band(const Drag& before, const Drag& after);

/// The paintbrush position, on one of 16 directions from `start` while Shift is held.
Point Constrained_line_end(Point start);

/// Marks a point by inverting a small cross around it. A second call takes it back.
void Draw_xor_cross(Point center);

// The status bar. With absolute coordinates in the settings, all of these leave it to `Print_coordinates`.

/// Whether the status bar shows, and measures from the start of the gesture.
bool Readout_is_relative();

/// The labels and first values for `Show_relative_coordinates`, `Show_size_readout` and `Show_radius_readout`.
void Start_offset_readout();
void Start_size_readout();
void Start_radius_readout();

/// Of the rectangle or the circle that reaches the paintbrush.
void Show_size_readout(Point corner);
void Show_radius_readout(Point center);

/// Goes back to plain coordinates.
void End_readout();
/// The same whatever the settings, for a line that has shown something other than a readout.
void Show_plain_coordinates();

// The end of a gesture.

/// Ends the modification and the readout.
void End_stroke();
