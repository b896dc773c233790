/*
 * Builds the table from which the main loop takes the handler of the current tool on each pass
 * over the picture. A cell is found by operation, mouse button and depth, the size of the
 * operation stack. A gesture is thus a walk through the cells: for `Line`, a press at depth 0 runs
 * `Line_12_0`, holding the button at depth 5 runs `Line_12_5`, and letting go there runs
 * `Line_0_5`. The depths in the rows have to agree with what the handlers leave on the stack, or
 * the gesture lands in a cell that only shows the coordinates.
 */
#include "app/operation_table.h"

#include "draw/tools/areas.h"
#include "draw/tools/brush_tools.h"
#include "draw/tools/curves.h"
#include "draw/tools/filled_polygons.h"
#include "draw/tools/freehand.h"
#include "draw/tools/gradient_shapes.h"
#include "draw/tools/lines.h"
#include "draw/tools/picking.h"
#include "draw/tools/plain_shapes.h"
#include "screen/menu/status_bar.h"
#include "screen/operation_state.h"

#include <initializer_list>

namespace {

using Op = Operation_id;

/// The states of the mouse buttons that a handler serves, as a bit for each `Mouse_button`.
enum Buttons { Up = 1 << No_button, Left = 1 << Left_button, Right = 1 << Right_button, Either = Left | Right };

/// `Operation_entry::hide_cursor` and `Operation_entry::fast_mouse`.
enum Flag { Hide = 1, Fast = 2 };

// One row can fill several cells, one for each button in `buttons`, all with the same handler and
// flags.
struct Handler_definition {
    Operation_id operation;
    // Takes a named enumerator such as `Either`, as `Left | Right` written in a row would be an
    // `int` and would not convert back to `Buttons`.
    Buttons buttons;
    // Has to be below the number of depths in `Operation`. The largest used is 11, by
    // `Three_point_curve`, which takes at least 12 cells for each button.
    int depth;
    // The numbers in a handler's name often give its buttons and depth, but handlers are shared:
    // `Polygon` runs `K_line_12_6` at depths 8 and 9, at 9 with the buttons up. Go by the row and
    // not by the name.
    void (*handler)();
    // An `int`, because `Hide | Fast` is one. `Hide` makes the main loop erase the cursor before
    // the handler and draw it again afterwards.
    int flags = 0;
};

// Related tools share handlers: the empty and the filled rectangle have the same ones for pressing
// and dragging and part at the release, and `Filled_polyform_12_0` starts `Contour_fill`,
// `Filled_polyform` and `Lasso`. A change in a shared handler reaches them all. `Flood_fill` and
// `Replace_color` have rows for depth 0 only, so no later stage of a gesture is served for them.
// `Right_click_colorpick` has a single row, at depth 1 with the buttons up, so something must
// already be on the stack when that tool is to act.
const std::initializer_list<Handler_definition> Handler_definitions{
    {Op::Continuous_freehand, Left, 0, Freehand_mode1_1_0, Hide},
    {Op::Continuous_freehand, Left, 2, Freehand_mode1_1_2},
    {Op::Continuous_freehand, Up, 2, Freehand_mode12_0_2},
    {Op::Continuous_freehand, Right, 0, Freehand_mode1_2_0, Hide},
    {Op::Continuous_freehand, Right, 2, Freehand_mode1_2_2},

    {Op::Discontinuous_freehand, Left, 0, Freehand_mode2_1_0, Hide},
    {Op::Discontinuous_freehand, Left, 2, Freehand_mode2_1_2},
    {Op::Discontinuous_freehand, Up, 2, Freehand_mode12_0_2},
    {Op::Discontinuous_freehand, Right, 0, Freehand_mode2_2_0, Hide},
    {Op::Discontinuous_freehand, Right, 2, Freehand_mode2_2_2},

    {Op::Dot_freehand, Left, 0, Freehand_mode3_1_0, Hide | Fast},
    {Op::Dot_freehand, Right, 0, Freehand_Mode3_2_0, Hide | Fast},
    {Op::Dot_freehand, Up, 1, Freehand_mode3_0_1, Fast},

    {Op::Contour_fill, Either, 0, Filled_polyform_12_0, Hide},
    {Op::Contour_fill, Either, 8, Filled_polyform_12_8},
    {Op::Contour_fill, Up, 8, Filled_contour_0_8},

    {Op::Line, Either, 0, Line_12_0, Hide | Fast},
    {Op::Line, Either, 5, Line_12_5, Fast},
    {Op::Line, Up, 5, Line_0_5, Hide | Fast},

    {Op::Connected_lines, Either, 0, K_line_12_0, Hide | Fast},
    {Op::Connected_lines, Either, 6, K_line_12_6, Fast},
    {Op::Connected_lines, Either, 7, K_line_12_7, Hide | Fast},
    {Op::Connected_lines, Up, 6, K_line_0_6, Hide | Fast},
    {Op::Connected_lines, Up, 7, K_line_12_6, Fast},

    {Op::Centered_lines, Either, 0, Centered_lines_12_0, Hide | Fast},
    {Op::Centered_lines, Either, 3, Centered_lines_12_3, Fast},
    {Op::Centered_lines, Up, 3, Centered_lines_0_3, Hide | Fast},
    {Op::Centered_lines, Either, 7, Centered_lines_12_7, Fast},
    {Op::Centered_lines, Up, 7, Centered_lines_0_7, Fast},

    {Op::Empty_rectangle, Either, 0, Rectangle_12_0, Hide | Fast},
    {Op::Empty_rectangle, Either, 5, Rectangle_12_5, Fast},
    {Op::Empty_rectangle, Up, 5, Empty_rectangle_0_5, Hide | Fast},

    {Op::Filled_rectangle, Either, 0, Rectangle_12_0, Hide | Fast},
    {Op::Filled_rectangle, Either, 5, Rectangle_12_5, Fast},
    {Op::Filled_rectangle, Up, 5, Filled_rectangle_0_5, Hide | Fast},

    {Op::Empty_circle, Either, 0, Circle_12_0, Hide | Fast},
    {Op::Empty_circle, Either, 5, Circle_12_5, Fast},
    {Op::Empty_circle, Up, 5, Empty_circle_0_5, Hide | Fast},

    {Op::Filled_circle, Either, 0, Circle_12_0, Hide | Fast},
    {Op::Filled_circle, Either, 5, Circle_12_5, Fast},
    {Op::Filled_circle, Up, 5, Filled_circle_0_5, Hide | Fast},

    {Op::Empty_ellipse, Either, 0, Ellipse_12_0, Hide | Fast},
    {Op::Empty_ellipse, Either, 5, Ellipse_12_5, Fast},
    {Op::Empty_ellipse, Up, 5, Empty_ellipse_0_5, Hide | Fast},

    {Op::Filled_ellipse, Either, 0, Ellipse_12_0, Hide | Fast},
    {Op::Filled_ellipse, Either, 5, Ellipse_12_5, Fast},
    {Op::Filled_ellipse, Up, 5, Filled_ellipse_0_5, Hide | Fast},

    {Op::Flood_fill, Left, 0, Fill_1_0, Fast},
    {Op::Flood_fill, Right, 0, Fill_2_0, Fast},

    {Op::Replace_color, Left, 0, Replace_1_0, Fast},
    {Op::Replace_color, Right, 0, Replace_2_0, Fast},

    {Op::Three_point_curve, Left, 0, Curve_34_points_1_0, Hide | Fast},
    {Op::Three_point_curve, Right, 0, Curve_34_points_2_0, Hide | Fast},
    {Op::Three_point_curve, Left, 5, Curve_34_points_1_5, Fast},
    {Op::Three_point_curve, Right, 5, Curve_34_points_2_5, Fast},
    {Op::Three_point_curve, Up, 5, Curve_3_points_0_5, Hide | Fast},
    {Op::Three_point_curve, Up, 11, Curve_3_points_0_11, Fast},
    {Op::Three_point_curve, Either, 11, Curve_3_points_12_11, Fast},

    {Op::Four_point_curve, Left, 0, Curve_34_points_1_0, Hide | Fast},
    {Op::Four_point_curve, Right, 0, Curve_34_points_2_0, Hide | Fast},
    {Op::Four_point_curve, Left, 5, Curve_34_points_1_5, Fast},
    {Op::Four_point_curve, Right, 5, Curve_34_points_2_5, Fast},
    {Op::Four_point_curve, Up, 5, Curve_4_points_0_5, Hide | Fast},
    {Op::Four_point_curve, Left, 9, Curve_4_points_1_9, Fast},
    {Op::Four_point_curve, Right, 9, Curve_4_points_2_9, Fast},

    {Op::Airbrush, Left, 0, Airbrush_1_0},
    {Op::Airbrush, Right, 0, Airbrush_2_0},
    {Op::Airbrush, Either, 2, Airbrush_12_2},
    {Op::Airbrush, Up, 2, Airbrush_0_2},

    {Op::Polygon, Either, 0, Polygon_12_0, Hide | Fast},
    {Op::Polygon, Either, 8, K_line_12_6, Fast},
    {Op::Polygon, Either, 9, Polygon_12_9, Hide | Fast},
    {Op::Polygon, Up, 8, K_line_0_6, Hide | Fast},
    {Op::Polygon, Up, 9, K_line_12_6, Fast},

    {Op::Polyform, Either, 0, Polyform_12_0, Hide | Fast},
    {Op::Polyform, Either, 8, Polyform_12_8},
    {Op::Polyform, Up, 8, Polyform_0_8, Fast},

    {Op::Filled_polygon, Either, 0, Polyfill_12_0, Hide | Fast},
    {Op::Filled_polygon, Either, 8, Polyfill_12_8, Fast},
    {Op::Filled_polygon, Either, 9, Polyfill_12_9, Fast},
    {Op::Filled_polygon, Up, 8, Polyfill_0_8, Hide | Fast},
    {Op::Filled_polygon, Up, 9, Polyfill_12_8, Fast},

    {Op::Filled_polyform, Either, 0, Filled_polyform_12_0, Hide | Fast},
    {Op::Filled_polyform, Either, 8, Filled_polyform_12_8},
    {Op::Filled_polyform, Up, 8, Filled_polyform_0_8, Fast},

    {Op::Scroll, Either, 0, Scroll_12_0, Hide | Fast},
    {Op::Scroll, Either, 5, Scroll_12_5, Fast},
    {Op::Scroll, Up, 5, Scroll_0_5, Hide | Fast},

    {Op::Gradient_circle, Either, 0, Grad_circle_12_0, Hide | Fast},
    {Op::Gradient_circle, Either, 6, Grad_circle_12_6, Fast},
    {Op::Gradient_circle, Up, 6, Grad_circle_0_6, Hide | Fast},
    {Op::Gradient_circle, Either, 8, Grad_circle_12_8, Fast},
    {Op::Gradient_circle, Up, 8, Grad_circle_or_ellipse_0_8, Fast},

    {Op::Gradient_ellipse, Either, 0, Grad_ellipse_12_0, Hide | Fast},
    {Op::Gradient_ellipse, Either, 6, Grad_ellipse_12_6, Fast},
    {Op::Gradient_ellipse, Up, 6, Grad_ellipse_0_6, Hide | Fast},
    {Op::Gradient_ellipse, Either, 8, Grad_ellipse_12_8, Fast},
    {Op::Gradient_ellipse, Up, 8, Grad_circle_or_ellipse_0_8, Fast},

    {Op::Gradient_rectangle, Left, 0, Grad_rectangle_12_0, Fast},
    {Op::Gradient_rectangle, Left, 5, Grad_rectangle_12_5, Fast},
    {Op::Gradient_rectangle, Up, 5, Grad_rectangle_0_5, Hide | Fast},
    {Op::Gradient_rectangle, Up, 7, Grad_rectangle_0_7, Fast},
    {Op::Gradient_rectangle, Either, 7, Grad_rectangle_12_7, Hide | Fast},
    {Op::Gradient_rectangle, Left, 9, Grad_rectangle_12_9, Hide | Fast},
    {Op::Gradient_rectangle, Up, 9, Grad_rectangle_0_9, Fast},

    {Op::Grab_brush, Either, 0, Brush_12_0, Hide | Fast},
    {Op::Grab_brush, Either, 5, Brush_12_5, Fast},
    {Op::Grab_brush, Up, 5, Brush_0_5, Hide | Fast},

    {Op::Lasso, Either, 0, Filled_polyform_12_0, Hide | Fast},
    {Op::Lasso, Either, 8, Polybrush_12_8},
    {Op::Lasso, Up, 8, Filled_polyform_0_8, Fast},

    {Op::Colorpicker, Left, 0, Colorpicker_12_0, Hide | Fast},
    {Op::Colorpicker, Right, 0, Colorpicker_12_0, Fast},
    {Op::Colorpicker, Left, 1, Colorpicker_1_1, Fast},
    {Op::Colorpicker, Right, 1, Colorpicker_2_1, Fast},
    {Op::Colorpicker, Up, 1, Colorpicker_0_1, Hide | Fast},

    {Op::Place_magnifier, Either, 0, Magnifier_12_0, Fast},

    {Op::Rotate_brush, Either, 0, Rotate_brush_12_0, Hide | Fast},
    {Op::Rotate_brush, Left, 5, Rotate_brush_1_5, Fast},
    {Op::Rotate_brush, Right, 5, Rotate_brush_2_5, Hide | Fast},
    {Op::Rotate_brush, Up, 5, Rotate_brush_0_5, Fast},

    {Op::Stretch_brush, Either, 0, Stretch_brush_12_0, Hide | Fast},
    {Op::Stretch_brush, Left, 7, Stretch_brush_1_7, Fast},
    {Op::Stretch_brush, Right, 7, Stretch_brush_2_7, Hide | Fast},
    {Op::Stretch_brush, Up, 7, Stretch_brush_0_7, Fast},

    {Op::Distort_brush, Up, 0, Distort_brush_0_0, Fast},
    {Op::Distort_brush, Left, 0, Distort_brush_1_0, Fast},
    {Op::Distort_brush, Right, 0, Distort_brush_2_0, Hide | Fast},
    {Op::Distort_brush, Left, 8, Distort_brush_1_8, Fast},
    {Op::Distort_brush, Right, 8, Distort_brush_2_8, Hide | Fast},
    {Op::Distort_brush, Left, 9, Distort_brush_1_9, Fast},
    {Op::Distort_brush, Up, 9, Distort_brush_0_9, Fast},

    {Op::Right_click_colorpick, Up, 1, Rightclick_colorpick_0_1, Fast},
};

void Define_operation_handler(const Handler_definition& definition)
{
    // The flags are split into their two members here, once for all the cells of the row.
    const Operation_entry entry{definition.handler, (definition.flags & Hide) != 0, (definition.flags & Fast) != 0};
    for (const Mouse_button button : {No_button, Left_button, Right_button}) {
        // The shift binds tighter than `&`, so this tests the bit of `button`. A row with `Either`
        // passes for left and right and writes two cells; if two rows name the same cell, the
        // later one stands.
        if ((definition.buttons & 1 << button) != 0) Operation[definition.operation][button][definition.depth] = entry;
    }
}

}  // namespace

void Setup_operation_table()
{
    // Much of what this step writes stays in use: `Line` has no row for depth 0 with the buttons
    // up, so moving over the picture before a press shows the coordinates. `Distort_brush` has
    // such a row, which replaces the default.
    for (Operation_cells& cells : Operation) {
        // No cell is left without a handler, as the main loop calls what it finds without a check.
        // This has to come before the rows, which it would otherwise wipe out.
        for (auto& depths : cells) depths.fill({Print_coordinates});
    }
    for (const Handler_definition& definition : Handler_definitions) Define_operation_handler(definition);
    // No colour index is negative, so -1 cannot be taken for a picked colour.
    Colorpicker_color = -1;
}
