/*
 * Collects the corners of a figure in a table while the operation stack holds its loose side, its
 * colour and its button. Sides show as inverted lines, so a side is moved by inverting it at its
 * old place and then at its new one. One family of handlers fixes a straight side at each release,
 * the other adds a vertex wherever the held pointer has moved. Closing redraws the picture area,
 * empties the table and fills the polygon.
 */
#include "draw/tools/filled_polygons.h"

#include "core/error.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "draw/fills.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <utility>

namespace {

std::vector<Point> Polyfill_table_of_points;

/// Eight values of the stack. Between two sides, one more lies under them.
struct Filled_polygon {
    Point first;
    int button = 0;
    // Has to stay last: it then lies on top of the stack, where `Follow_drag` expects a plain
    // `Drag`.
    Drag side;
};

// The first vertex counts too: with a limit of 4, three vertices leave room for one more.
bool Has_room_for_vertex()
{
    return std::ssize(Polyfill_table_of_points) < Config.Vertices_per_polygon;
}

/// The table gets all its memory now, so that the figure cannot fail halfway.
bool Start_collecting_vertices(bool with_undo_step)
{
    if (Try_rightclick_colorpick()) return false;
    Note_operation_origin();

    std::vector<Point> vertices;
    if (!Fits_in_memory_or_flash([&] { vertices.reserve(Config.Vertices_per_polygon); })) {
        Swallow_press();
        return false;
    }
    // Comes after the memory is reserved, so that a lack of memory leaves no undo step behind.
    if (with_undo_step && !Take_undo_step()) return false;

    vertices.push_back(Paintbrush_position());
    Polyfill_table_of_points = std::move(vertices);
    Paintbrush_hidden = true;
    Pixel_figure_preview_xor(Paintbrush_position());
    Refresh_screen_area(Rect_at(Paintbrush_position(), {1, 1}));
    return true;
}

/// Inverts the side where it was, and again up to the paintbrush.
void Swing_side(Drag& side, void (*invert)(Point, Point) = Preview_line_xor)
{
    invert(side.start, side.end);
    side.end = Paintbrush_position();
    invert(side.start, side.end);
}

// Adds no vertex: the start stays at the last one, and only the end goes along with the
// paintbrush.
void Follow_loose_side(Drag& side)
{
    if (side.end == Paintbrush_position()) return;
    const Cursor_lifted lifted;
    Print_coordinates();
    Swing_side(side);
}

/// Makes the end of the side a vertex, and the start of the next side.
void Fix_side(Drag& side)
{
    Polyfill_table_of_points.push_back(side.end);
    side.start = side.end;
}

void Fill_collected_polygon(Color color)
{
    // `Take_collected_vertices` needs this, and as an argument it runs before the fill, so the
    // inverted sides are gone when painting begins.
    const Cursor_lifted lifted;
    Fill_polygon_with_outline(Take_collected_vertices(), color);
    Finish_modification();
}

void Close_filled_polyform()
{
    Print_coordinates();
    Fill_collected_polygon(Pop_operation_state<Polyform>().side.color);
}

}  // namespace

std::vector<Point> Take_collected_vertices()
{
    Redraw_picture_area();
    Paintbrush_hidden = false;
    // The reserved memory leaves with the vertices, and the table is empty again.
    return std::exchange(Polyfill_table_of_points, {});
}

void Polyfill_12_0()
{
    if (!Start_collecting_vertices(true)) return;
    Start_offset_readout();
    Push_operation_state(Filled_polygon{Paintbrush_position(), Mouse_K, Drag_from_paintbrush(Take_color(Mouse_K))});
}

void Polyfill_12_8()
{
    Follow_drag(Paintbrush_position(), [](const Drag& before, const Drag& after) {
        Show_relative_coordinates(after.start);
        Preview_line_xor(before.start, before.end);
        Preview_line_xor(after.start, after.end);
    });
}

void Polyfill_0_8()
{
    auto polygon = Pop_operation_state<Filled_polygon>();
    Start_offset_readout();
    Swing_side(polygon.side);
    // With a full table the side keeps its start, and the next drag swings the same line on.
    if (Has_room_for_vertex()) Fix_side(polygon.side);
    Push_operation_value(polygon.button);
    Push_operation_state(polygon);
}

void Polyfill_12_9()
{
    const auto polygon = Pop_operation_state<Filled_polygon>();
    // The button of the first press goes on with a side from the last vertex, one value less deep.
    // Any other closes the figure, without making the paintbrush position a vertex.
    if (Mouse_K == Pop_operation_value()) return Push_operation_state(polygon);

    Fill_collected_polygon(polygon.side.color);
    End_readout();
    Swallow_press();
}

void Filled_polyform_12_0()
{
    // The lasso only changes the picture when it cuts the brush out of it.
    if (!Start_collecting_vertices(Current_operation != Operation_id::Lasso || Mouse_K == Right_button)) return;
    Push_operation_state(Polyform{Paintbrush_position(), Drag_from_paintbrush(Take_color(Mouse_K)), Mouse_K});
}

bool Extend_filled_polyform()
{
    Resumed<Polyform> form;
    if (Mouse_K != form.button) return false;

    // Resting on the last vertex adds no duplicate. After a vertex at (5, 5), a move to (8, 5)
    // adds one there, and the next call without a move comes in here.
    if (!Has_room_for_vertex() || form.side.start == Paintbrush_position()) {
        Follow_loose_side(form.side);
        return true;
    }
    const Cursor_lifted lifted;
    Print_coordinates();
    Swing_side(form.side, Current_operation == Operation_id::Contour_fill ? Preview_line_xorback : Preview_line_xor);
    Fix_side(form.side);
    return true;
}

void Filled_polyform_12_8()
{
    if (Extend_filled_polyform()) return;
    Close_filled_polyform();
    // The closing press must not begin a new outline while it is still held.
    Swallow_press();
}

void Filled_polyform_0_8()
{
    // With no button held the side only stretches. The next press of the outline's button can fix
    // it as one straight side.
    Resumed<Polyform> form;
    Follow_loose_side(form.side);
}

void Filled_contour_0_8()
{
    Close_filled_polyform();
}
