#pragma once

#include "core/enum_array.h"
#include "core/input/menu_button_id.h"

#include <array>

// Which tool is at work. The drawing level runs the tools; the pointer and the status bar only look at this.

enum class Operation_id {
    Continuous_freehand,
    Discontinuous_freehand,
    Dot_freehand,
    Contour_fill,
    Line,
    Connected_lines,
    Centered_lines,
    Empty_rectangle,
    Filled_rectangle,
    Empty_circle,
    Filled_circle,
    Empty_ellipse,
    Filled_ellipse,
    Flood_fill,
    Replace_color,
    Grab_brush,
    Lasso,
    Colorpicker,
    Place_magnifier,
    Three_point_curve,
    Four_point_curve,
    Airbrush,
    Polygon,
    Polyform,
    Filled_polygon,
    Filled_polyform,
    Scroll,
    Gradient_circle,
    Gradient_ellipse,
    Rotate_brush,
    Stretch_brush,
    Distort_brush,
    Gradient_rectangle,
    Right_click_colorpick,
};

constexpr int Operation_count = static_cast<int>(Operation_id::Right_click_colorpick) + 1;

extern Operation_id Current_operation;

/// The tool to go back to when an interrupting one, such as the colour picker, is done.
extern Operation_id Operation_before_interrupt;

/// How many values the gesture under way has stacked up; 0 between gestures.
extern int Operation_stack_size;

/// Whether the gesture under way began in the magnified view. The pointer stays on that side until it ends.
extern bool Operation_in_magnifier;

/// What the main loop does while the pointer is over the picture.
struct Operation_entry {
    void (*handler)() = nullptr;
    bool hide_cursor = false;  ///< The cursor is erased before the call and drawn after it.
    bool fast_mouse = true;    ///< A burst of pointer moves reaches the handler as its last position only.
};

constexpr int Operation_depth_count = 16;

/// By operation, then `Mouse_button`, then `Operation_stack_size`. It is filled at start-up.
using Operation_cells = std::array<std::array<Operation_entry, Operation_depth_count>, Right_button + 1>;
extern Enum_array<Operation_id, Operation_cells, Operation_count> Operation;

/// The cell that serves the current operation while those buttons are held. Both together count as the left one.
inline const Operation_entry& Current_operation_entry(int mouse_buttons)
{
    const int button = (mouse_buttons & Left_button) != 0 ? Left_button : mouse_buttons;
    return Operation[Current_operation][button][Operation_stack_size];
}
