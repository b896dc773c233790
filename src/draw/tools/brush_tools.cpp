/*
 * Picks up the brush from the picture, by rectangle or polygon, and rotates, stretches or distorts
 * it by hand. A press pushes a state on the operation stack, the moves that follow resume it and
 * update the readout or a preview, and the last step pops it and applies the result. A finished
 * operation goes through End_brush_operation, which returns to drawing with the colour brush. The
 * rotation shares its centre with the outline drawn at the cursor, through Brush_rotation_center.
 */
#include "draw/tools/brush_tools.h"

#include "core/arithmetic.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/text.h"
#include "draw/brush.h"
#include "draw/brush_transforms.h"
#include "draw/figures.h"
#include "draw/paintbrush_choice.h"
#include "draw/tool_preview.h"
#include "draw/tools/filled_polygons.h"
#include "draw/tools/gesture.h"
#include "draw/tools/picking.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

void End_brush_operation()
{
    Swallow_press();
    const Cursor_lifted lifted;
    Start_drawing_with_brush(Paintbrush_kind::Color_brush);
    Show_plain_coordinates();
}

/// Whether a brush made on the grid stops short of the far grid lines, so that its stamps tile.
bool Adjusts_to_grid()
{
    return Snap_mode && Config.Adjust_brush_pick;
}

/// The far corner of a brush that is pulled out from `start` to `corner`.
Point Adjusted_corner(Point start, Point corner)
{
    if (!Adjusts_to_grid()) return corner;
    // The clamp gives the direction of the pull, so the corner moves one pixel back towards the
    // start: from 16, a pull to 32 ends at 31, and one to 0 ends at 1. An axis without any pull
    // stays as it is.
    return corner - Point{std::clamp(corner.x - start.x, -1, 1), std::clamp(corner.y - start.y, -1, 1)};
}

void Adjust_handle_to_grid()
{
    if (!Adjusts_to_grid()) return;
    // Brings the handle back to a grid step: with a width of 8, an offset of 13 becomes 8.
    Brush_offset_X -= Brush_offset_X % Snap_width;
    Brush_offset_Y -= Brush_offset_Y % Snap_height;
}

/// Five values of the stack.
struct Grab {
    int button = 0;
    Point start;
    Point end;
};

/// The pointer as a transform last saw it: three values of the stack.
struct Pointer_track {
    enum class Phase { Started, Dragging, Hovering };

    Point position = Paintbrush_position();
    // Differs from both phases that the steps pass to follow, so the first step after the press
    // counts as a change even if the mouse rests.
    Phase phase = Phase::Started;

    /// Catches up, and tells whether anything has changed.
    bool follow(Phase now)
    {
        const bool changed = position != Paintbrush_position() || phase != now;
        *this = {Paintbrush_position(), now};
        return changed;
    }
};
using enum Pointer_track::Phase;

/// The first press of a rotation or a stretch. With the right button, it calls the transform off.
bool Start_transform()
{
    Note_operation_origin();
    if (Mouse_K == Left_button) return true;
    Return_to_interrupted_tool();
    Swallow_press();
    return false;
}

/// Five values of the stack.
struct Rotation {
    Point direction;  ///< From the centre, as last dragged or keyed.
    Pointer_track pointer;
};

Point Direction_of_paintbrush()
{
    return Paintbrush_position() - *Brush_rotation_center;
}

/// In radians from 0 to 2 pi, anticlockwise on the screen.
float Angle_of(Point direction)
{
    if (direction == Point{}) return 0;
    const auto angle = static_cast<float>(std::acos(direction.x / std::sqrt(Squared_length(direction))));
    // The arc cosine covers only half a turn. As y grows downwards, a direction of (0, 5) points
    // below the centre and gives 360 - 90 = 270 degrees.
    return direction.y > 0 ? static_cast<float>(2 * std::numbers::pi - angle) : angle;
}

double Degrees_of(Point direction)
{
    return Angle_of(direction) * (180 / std::numbers::pi);
}

void Show_angle_readout(int degrees)
{
    if (!Readout_is_relative()) return Print_coordinates();

    // Just behind "Angle: ", so that the three characters of the number replace the blanks and the
    // 0 printed at the press, and leave the degree sign standing.
    constexpr int angle_column = 7;
    Print_in_status_bar(Format("%3d", degrees), angle_column);
}

/// It is the paintbrush itself that Shift moves, so that the outline of the cursor keeps to the angle too.
void Constrain_paintbrush_direction()
{
    const Point end = Constrained_line_end(*Brush_rotation_center);
    if (end == Paintbrush_position()) return;

    // The cursor must come off the screen while the position is still the one it was drawn at.
    const Cursor_lifted lifted;
    Paintbrush_X = end.x;
    Paintbrush_Y = end.y;
}

/// Where a digit lies on the numeric keypad, seen from the 5.
std::optional<Point> Keypad_direction(int character)
{
    if (character < '1' || character > '9' || character == '5') return {};
    // For '7', x is 6 % 3 - 1 = -1 and y is 1 - 6 / 3 = -1, which is up and to the left. The 5 is
    // excluded above because it would give a direction of no length.
    return Point{(character - '1') % 3 - 1, 1 - (character - '1') / 3};
}

void Turn_preview(Rotation& rotation, Point direction)
{
    const Cursor_lifted lifted;
    rotation.direction = direction;
    Redraw_picture_area();
    Preview_rotated_brush(*Brush_rotation_center, Angle_of(direction));
}

/// Seven values of the stack.
struct Stretch {
    Point start;
    Point end;  ///< As last dragged or keyed.
    Pointer_track pointer;
};

std::optional<Size> Stretched_size_for_key(int character)
{
    // A side of one pixel would halve to 0, so it is kept at 1.
    const Size half{std::max(Brush_width / 2, 1), std::max(Brush_height / 2, 1)};
    switch (character) {
    case 'n': return Brush.size();
    case 'd': return Size{2 * Brush_width, 2 * Brush_height};
    case 'x': return Size{2 * Brush_width, Brush_height};
    case 'y': return Size{Brush_width, 2 * Brush_height};
    case 'h': return half;
    case 'X': return Size{half.width, Brush_height};
    case 'Y': return Size{Brush_width, half.height};
    default: return {};
    }
}

/// Nine values of the stack. While no corner is held, only the eight of the `Quad` are there.
struct Corner_drag {
    Quad corners;
    // Comes last, since it is pushed on top of the corners and taken off without them.
    int held = 0;
};

void Toggle_distort_corner_handle(Point corner)
{
    Invert_picture_area({corner.x - 1, corner.y - 1, 2, 2});
}

void Show_distortion(const Quad& corners)
{
    const Cursor_lifted lifted;
    Paintbrush_hidden = true;
    Redraw_picture_area();
    for (const Point corner : corners) Toggle_distort_corner_handle(corner);
    Preview_distorted_brush(corners);
    Show_plain_coordinates();
}

/// Of equally near ones, the last.
std::optional<int> Corner_near_paintbrush(const Quad& corners)
{
    constexpr int reach = 100;
    std::optional<int> nearest;
    int shortest = reach;
    // Counting down and replacing only on a smaller distance lets the higher index win a tie. As
    // the shortest distance starts at 100, corners that far away or farther are not caught.
    for (int corner = 3; corner >= 0; --corner) {
        const int distance = Distance_between_points(corners[corner], Paintbrush_position());
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = corner;
    }
    return nearest;
}

void End_distortion()
{
    Paintbrush_hidden = false;
    Redraw_picture_area();
    End_brush_operation();
}

}  // namespace

void Start_drawing_with_brush(Paintbrush_kind shape)
{
    const Cursor_shown shown;
    Press_menu_button(Menu_button_id::Draw, Left_button);
    while (Config.Auto_discontinuous && Current_operation != Operation_id::Discontinuous_freehand) {
        Press_menu_button(Menu_button_id::Draw, Right_button);
    }

    // Only now, because some tools put their own idea of the shape back when they end.
    const Cursor_lifted lifted;
    Select_paintbrush_shape(shape);
}

void Brush_12_0()
{
    Note_operation_origin();
    // The right button also clears the grabbed area, so it needs an undo step. Without one, no
    // grab starts.
    if (Mouse_K == Right_button && !Take_undo_step()) return;

    Invert_crossing_lines(Paintbrush_position());
    Start_size_readout();
    Push_operation_state(Grab{Mouse_K, Paintbrush_position(), Paintbrush_position()});
}

void Brush_12_5()
{
    Resumed<Grab> grab;
    if (std::exchange(grab.end, Paintbrush_position()) != Paintbrush_position()) Show_size_readout(grab.start);
}

void Brush_0_5()
{
    const auto grab = Pop_operation_state<Grab>();
    Invert_crossing_lines(grab.start);

    const Rect area = Rect_between(grab.start, Paintbrush_position());
    // Measured from the rectangle's origin and not from the press, so that the right and bottom
    // edges are trimmed whichever way the drag went.
    const Point far_corner = Adjusted_corner(area.origin(), {area.right(), area.bottom()});
    Grab_brush_rectangle(area.origin(), far_corner, grab.button == Right_button);
    Adjust_handle_to_grid();
    Finish_modification();
    End_brush_operation();
}

void Polybrush_12_8()
{
    if (Extend_filled_polyform()) return;

    const Cursor_lifted lifted;
    const bool clear = Pop_operation_state<Polyform>().button == Right_button;
    Capture_brush_with_lasso(Take_collected_vertices(), clear);
    Adjust_handle_to_grid();
    if (clear) {
        Redraw_picture_area();
        Finish_modification();
    }
    End_brush_operation();
}

void Begin_brush_transform(Operation_id transform)
{
    Return_to_interrupted_tool();
    Begin_operation(transform);
}

void Rotate_brush_12_0()
{
    if (!Start_transform()) return;

    // Must be set before the direction is taken from it. A brush 9 pixels wide has its centre 5
    // pixels to the left of the paintbrush, so the first direction is (5, 0), an angle of 0.
    Brush_rotation_center = Center_of_hanging_brush();
    if (Readout_is_relative()) Print_in_status_bar("Angle:   0\xB0    ", 0);
    Push_operation_state(Rotation{Direction_of_paintbrush()});
}

void Rotate_brush_1_5()
{
    Resumed<Rotation> rotation;
    Constrain_paintbrush_direction();
    // Compares the position after Shift has corrected it, so a movement that is corrected back to
    // the same spot causes no redraw.
    if (!rotation.pointer.follow(Dragging)) return;

    Show_angle_readout(static_cast<int>(Degrees_of(Direction_of_paintbrush())));
    Turn_preview(rotation, Direction_of_paintbrush());
}

void Rotate_brush_0_5()
{
    Resumed<Rotation> rotation;
    Constrain_paintbrush_direction();
    // Hovering changes only the readout. The direction stays as last dragged or keyed, and that is
    // what Rotate_brush_2_5 applies.
    if (rotation.pointer.follow(Hovering)) {
        Show_angle_readout(Round_float_to_short(static_cast<float>(Degrees_of(Direction_of_paintbrush()))));
    }
    if (const auto direction = Keypad_direction(std::exchange(Key_ANSI, 0))) Turn_preview(rotation, *direction);
}

void Rotate_brush_2_5()
{
    Redraw_picture_area();
    Rotate_brush(Angle_of(Pop_operation_state<Rotation>().direction));
    End_brush_operation();
}

void Stretch_brush_12_0()
{
    if (!Start_transform()) return;

    Invert_crossing_lines(Paintbrush_position());
    Start_size_readout();
    Push_operation_state(Stretch{Paintbrush_position(), Paintbrush_position()});
}

void Stretch_brush_1_7()
{
    Resumed<Stretch> stretch;
    if (!stretch.pointer.follow(Dragging)) return;

    const Cursor_lifted lifted;
    // On a grid, with the start at 0 and the paintbrush at 16, the end is 15. The readout then
    // gets 0 + 16 - 15 = 1 as its start, so it spans the same distance of 15 as the stretch.
    stretch.end = Adjusted_corner(stretch.start, Paintbrush_position());
    // The readout measures up to the paintbrush, which may lie just beyond the end.
    Show_size_readout(stretch.start + Paintbrush_position() - stretch.end);
    Redraw_picture_area();
    Preview_stretched_brush(stretch.start, stretch.end);
    Invert_crossing_lines(stretch.start);
}

void Stretch_brush_0_7()
{
    Resumed<Stretch> stretch;
    if (stretch.pointer.follow(Hovering)) Show_size_readout(stretch.start);

    const std::optional<Size> size = Stretched_size_for_key(std::exchange(Key_ANSI, 0));
    if (!size) return;

    const Cursor_lifted lifted;
    // The end is the last pixel inside the brush: a start at 10 and a width of 8 end at 17.
    stretch.end = stretch.start + Point{size->width - 1, size->height - 1};
    Redraw_picture_area();
    Invert_crossing_lines(stretch.start);
    Preview_stretched_brush(stretch.start, stretch.end);
}

void Stretch_brush_2_7()
{
    const auto stretch = Pop_operation_state<Stretch>();
    Redraw_picture_area();
    Stretch_brush(stretch.start, stretch.end);
    End_brush_operation();
}

void Distort_brush_0_0()
{
    if (Menu_is_visible) Print_in_status_bar("POSITION BRUSH TO START ", 0);
}

void Distort_brush_1_0()
{
    Note_operation_origin();
    // Takes the handle into account, so that the paintbrush lies on it and the brush around it.
    const Point origin = Paintbrush_position() - Point{Brush_offset_X, Brush_offset_Y};
    const Quad corners{origin, origin + Point{Brush_width, 0}, origin + Point{Brush_width, Brush_height},
                       origin + Point{0, Brush_height}};
    Push_operation_state(corners);
    Show_distortion(corners);
    Swallow_press();
}

void Distort_brush_2_0()
{
    End_distortion();
}

void Distort_brush_1_8()
{
    const auto corners = Pop_operation_state<Quad>();
    // The corners go back first, because a held corner has to lie on top of them. With none in
    // reach, nothing more is pushed.
    Push_operation_state(corners);
    if (const auto corner = Corner_near_paintbrush(corners)) Push_operation_value(*corner);
    Print_coordinates();
}

void Distort_brush_1_9()
{
    Resumed<Corner_drag> drag;
    if (drag.corners[drag.held] == Paintbrush_position()) return;
    // A corner caught from a distance jumps to the paintbrush at the first step.
    drag.corners[drag.held] = Paintbrush_position();
    Show_distortion(drag.corners);
}

void Distort_brush_0_9()
{
    // Lets go of the held corner and leaves the eight values of the Quad for the next catch or for
    // the final step.
    Pop_operation_value();
}

void Distort_brush_2_8()
{
    Distort_brush(Pop_operation_state<Quad>());
    End_distortion();
}
