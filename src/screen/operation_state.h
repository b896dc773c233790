#pragma once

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

inline Operation_id Current_operation = Operation_id::Continuous_freehand;

/// The tool to go back to when an interrupting one, such as the colour picker, is done.
inline Operation_id Operation_before_interrupt = Operation_id::Continuous_freehand;

/// How many values the gesture under way has stacked up; 0 between gestures.
inline int Operation_stack_size = 0;
