#include "draw/tools/gradient_shapes.h"

#include "core/picture/pictures.h"
#include "draw/gradients.h"
#include "draw/shapes.h"
#include "draw/tools/gesture.h"
#include "draw/tools/plain_shapes.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <utility>

namespace {

/// Five values of the stack, before and after the release. The start of the vector goes on top, and then its end.
struct Box {
    int button = 0;
    Point corner;
    Point opposite;

    Rect area() const { return Rect_between(corner, opposite); }
};

/// A circle or an ellipse: six values of the stack. While the light is chosen, the paintbrush position goes on top.
struct Round_shape {
    int button = 0;
    Drag outline;
};

bool Paintbrush_hidden_before_scroll = false;  ///< When the circle or the ellipse was begun.

bool Start_gradient()
{
    Note_operation_origin();
    if (!Take_undo_step()) return false;
    Load_gradient_data(Current_gradient);
    return true;
}

/// Inverts each pixel of the outline once, as far as the view shows the picture.
void Draw_xor_frame(Rect area)
{
    const auto invert = [](Rect side) { Invert_picture_area(Intersection(side, View_limits())); };
    invert({area.x, area.y, area.width, 1});
    if (area.height > 1) invert({area.x, area.bottom(), area.width, 1});
    invert({area.x, area.y + 1, 1, area.height - 2});
    if (area.width > 1) invert({area.right(), area.y + 1, 1, area.height - 2});
}

void Start_round_shape(void (*start_readout)())
{
    if (!Start_gradient()) return;
    const Drag outline = Drag_from_paintbrush(Take_color(Mouse_K));
    Paintbrush_hidden_before_scroll = std::exchange(Paintbrush_hidden, true);
    Preview_point(outline.start, outline.color);
    start_readout();
    Push_operation_state(Round_shape{Mouse_K, outline});
}

/// What differs between the circle and the ellipse.
template <typename Shape>
struct Round_kind {
    Shape (*shape_of)(Point center, Point end);
    void (*erase_preview)(const Shape&);
    void (*fill)(const Shape&, Color);
    void (*render_gradient)(const Shape&, Point light);

    /// Takes the preview off the screen, gives the usual cursor back, and returns the shape.
    Shape put_away(const Drag& outline) const
    {
        const Shape shape = shape_of(outline.start, outline.end);
        erase_preview(shape);
        Paintbrush_hidden = Paintbrush_hidden_before_scroll;
        Cursor_shape = Cursor_kind::Drawing;
        return shape;
    }
};

constexpr Round_kind<Circle> Circles{Circle_through, Erase_circle_preview, Trace_filled_circle, Render_gradient_circle};
constexpr Round_kind<Ellipse> Ellipses{Ellipse_to_corner, Erase_ellipse_preview, Trace_filled_ellipse,
                                       Render_gradient_ellipse};

void Release_outline(const auto& kind)
{
    const auto shape = Pop_operation_state<Round_shape>();
    if (shape.button != Left_button) {
        kind.fill(kind.put_away(shape.outline), Back_color);
        return End_stroke();
    }

    Push_operation_state(shape);
    Push_operation_point(Paintbrush_position());
    Cursor_shape = Cursor_kind::Crossing_lines;
    Draw_xor_cross(shape.outline.start);
    if (!Menu_is_visible) return;
    Readout_is_relative() ? Start_offset_readout() : Print_coordinate_labels();
    Show_relative_coordinates(shape.outline.start);
}

void Place_light(const auto& kind)
{
    Pop_operation_point();
    const auto [button, outline] = Pop_operation_state<Round_shape>();
    const Cursor_lifted lifted;
    Draw_xor_cross(outline.start);
    const auto shape = kind.put_away(outline);
    if (Mouse_K == button) kind.render_gradient(shape, Paintbrush_position());
    End_stroke();
    Swallow_press();
}

}  // namespace

void Grad_rectangle_12_0()
{
    if (!Start_gradient()) return;
    Start_size_readout();
    Invert_crossing_lines(Paintbrush_position());
    Take_color(Mouse_K);
    Push_operation_state(Box{Mouse_K, Paintbrush_position(), Paintbrush_position()});
}

void Grad_rectangle_12_5()
{
    Resumed<Box> box;
    if (std::exchange(box.opposite, Paintbrush_position()) != Paintbrush_position()) Show_size_readout(box.corner);
}

void Grad_rectangle_0_5()
{
    const auto box = Pop_operation_state<Box>();
    Invert_crossing_lines(box.corner);
    // A vector that is begun without moving the pointer starts at the first corner.
    Paintbrush_X = box.corner.x;
    Paintbrush_Y = box.corner.y;

    const Rect area = box.area();
    if (area.x > Main_image_width || area.y > Main_image_height || area.y - 1 - Main_offset_Y > Menu_Y) {
        return End_readout();
    }
    Draw_xor_frame(area);
    Push_operation_state(box);
    Push_operation_point({area.right(), area.bottom()});
}

void Grad_rectangle_0_7()
{
    Pop_operation_point();
    Print_coordinates();
    Push_operation_point(Paintbrush_position());
}

void Grad_rectangle_12_7()
{
    const Point start = Pop_operation_point();
    const auto box = Pop_operation_state<Box>();
    if (Mouse_K != box.button) {
        Draw_xor_frame(box.area());
        return End_readout();
    }

    // A stylus lands far from where it was lifted, so the vector may already have a length.
    Preview_line_xor(start, Paintbrush_position());
    Push_operation_state(box);
    Push_operation_point(start);
    Push_operation_point(Paintbrush_position());
}

void Grad_rectangle_12_9()
{
    const Point old_end = Pop_operation_point();
    const Point start = Resumed<Point>();
    const Point end = Constrained_line_end(start);
    Push_operation_point(end);
    if (end == old_end) return;

    Show_relative_coordinates(start);
    Preview_line_xor(start, old_end);
    Preview_line_xor(start, end);
}

void Grad_rectangle_0_9()
{
    const Point end = Pop_operation_point();
    const Point start = Pop_operation_point();
    const Rect area = Pop_operation_state<Box>().area();

    const Cursor_lifted lifted;
    Draw_xor_frame(area);
    Erase_line_preview(start, end);
    Render_gradient_rectangle(area, start, end);
    End_stroke();
}

void Grad_circle_12_0()
{
    Start_round_shape(Start_radius_readout);
}

void Grad_circle_12_6()
{
    Circle_12_5();
}

void Grad_circle_0_6()
{
    Release_outline(Circles);
}

void Grad_circle_12_8()
{
    Place_light(Circles);
}

void Grad_ellipse_12_0()
{
    Start_round_shape(Start_offset_readout);
}

void Grad_ellipse_12_6()
{
    Ellipse_12_5();
}

void Grad_ellipse_0_6()
{
    Release_outline(Ellipses);
}

void Grad_ellipse_12_8()
{
    Place_light(Ellipses);
}

void Grad_circle_or_ellipse_0_8()
{
    if (Pop_operation_point() != Paintbrush_position()) Show_relative_coordinates(Resumed<Drag>().start);
    Push_operation_point(Paintbrush_position());
}
