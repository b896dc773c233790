/*
 * Draws and erases the mouse cursor in all its shapes. Sprites save the pixels beneath them and
 * put them back, while crosses, lines and frames invert the screen, so drawing them a second time
 * removes them. Erasing therefore depends on the same position, shape and settings as drawing did,
 * and these may change only while the cursor is off the screen. Cursor_is_drawn keeps the two
 * passes strictly alternating.
 */
#include "screen/cursor.h"

#include "core/settings/config.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu_colors.h"
#include "screen/picture_area.h"
#include "screen/skin.h"
#include "screen/view.h"
#include "screen/window/window.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

Tool_preview Tool_preview_hook;
Cursor_kind Cursor_shape = Cursor_kind::Arrow;
// Does not affect the arrow, busy and picking cursors, which show regardless.
bool Cursor_hidden = false;
bool Paintbrush_hidden = false;
bool Cursor_is_drawn = false;

namespace {

enum class Pass { Draw, Erase };

// There is a single buffer, so only one sprite can be on the screen at a time.
Sprite<Cursor_side, Cursor_side> Cursor_background;

void Show_sprite(Cursor_sprite_id id, Pass pass)
{
    const Cursor_image& cursor = Gfx->Cursor_sprite[id];
    const Point corner = Mouse_position() - cursor.hotspot;
    if (pass == Pass::Draw) {
        // The background must be read before the sprite covers it, or erasing would put the
        // cursor's own pixels back.
        Read_block(Cursor_background.view(), corner);
        Display_brush(cursor.sprite.view(), corner, MC_Trans);
    } else {
        Display_block(Cursor_background.view(), corner);
    }
    Add_dirty_rectangle(Rect_at(corner, {Cursor_side, Cursor_side}));
}

/// The rectangles are counted from `origin`.
void Invert_lines(Point origin, Rect clip, std::initializer_list<Rect> lines)
{
    for (const Rect line : lines) {
        // Clipping keeps the lines off whatever lies outside the given area, such as the menu.
        const Rect area = Intersection(Rect_at(origin + line.origin(), line.size()), clip);
        Invert_block(area);
        Add_dirty_rectangle(area);
    }
}

Rect Above_menu()
{
    return {0, 0, Screen_width, Menu_Y};
}

void Invert_drawing_cross()
{
    // Four arms of four pixels, at distances 3 to 6 from the pointer, leave the target pixel and
    // its surroundings visible.
    Invert_lines(Mouse_position(), Screen_bounds(), {{0, -6, 1, 4}, {-6, 0, 4, 1}, {3, 0, 4, 1}, {0, 3, 1, 4}});
}

void Invert_picking_cross()
{
    Invert_lines(Mouse_position(), Above_menu(), {{0, -5, 1, 3}, {-5, 0, 3, 1}, {3, 0, 3, 1}, {0, 3, 1, 3}});
    Invert_lines(Mouse_position(), Above_menu(), {{-1, -6, 3, 1}, {-6, -1, 1, 3}, {6, -1, 1, 3}, {-1, 6, 3, 1}});
}

void Show_tool_pointer(Pass pass)
{
    const bool picking = Cursor_shape == Cursor_kind::Picking;
    // The picking pointer is shown even when the user's tool cursor is hidden.
    if (Cursor_hidden && !picking) return;

    using enum Cursor_sprite_id;
    switch (Config.Cursor_aspect) {
    case Cursor_look::Solid: return Show_sprite(picking ? Picking : Drawing, pass);
    case Cursor_look::Thin: return Show_sprite(picking ? Thin_picking : Thin_drawing, pass);
    case Cursor_look::Transparent: return picking ? Invert_picking_cross() : Invert_drawing_cross();
    }
}

void Show_tool_pointer_over_paintbrush(Pass pass)
{
    // The pointer lies on top of the paintbrush preview, so it is drawn last and erased first. In
    // the other order, the pixels saved under the pointer would bring back part of the preview.
    if (pass == Pass::Draw && !Paintbrush_hidden) Tool_preview_hook.draw_paintbrush();
    Show_tool_pointer(pass);
    if (pass == Pass::Erase && !Paintbrush_hidden) Tool_preview_hook.erase_paintbrush();
}

/// Along one axis: centred on the pointer, but snapped to the end of what is shown once it is within a pixel of it.
int Frame_start(int pointer, int length, int shown_length)
{
    // With 320 pixels shown and a frame of 40, the last start is 280. Pointer 298 gives 278 and
    // stays centred, 299 gives 279 and snaps to 280, and 5 gives -15, raised to 0. A frame longer
    // than the view also starts at 0.
    const int centered = pointer - length / 2;
    const int last = shown_length - length;
    return std::max(0, centered + 1 >= last ? last : centered);
}

void Invert_magnifier_frame()
{
    Invert_lines(Mouse_position(), Above_menu(), {{-3, 0, 7, 1}, {0, -3, 1, 7}});

    const int width = Main_magnifier_width;
    const int height = Main_magnifier_height;
    const Rect shown = View_limits();
    const Point corner{Frame_start(Mouse_X, width, shown.width), Frame_start(Mouse_Y, height, shown.height)};
    // The sides start one pixel down and are two shorter than the frame, so no corner is inverted
    // twice, which would make it vanish.
    Invert_lines(corner, Above_menu(),
                 {{0, 0, width, 1}, {0, 1, 1, height - 2}, {width - 1, 1, 1, height - 2}, {0, height - 1, width, 1}});
}

Cursor_kind Shape_to_show()
{
    // With a window open, the pointer keeps its set shape even over the menu's area.
    const bool over_menu = Windows_open() == 0 && Mouse_is_in_menu();
    const bool shown_anywhere = Cursor_shape == Cursor_kind::Busy || Cursor_shape == Cursor_kind::Separator;
    return over_menu && !shown_anywhere ? Cursor_kind::Arrow : Cursor_shape;
}

// The inverting shapes ignore `pass`, as the same call both draws and erases them.
void Show_cursor(Pass pass)
{
    switch (Shape_to_show()) {
    case Cursor_kind::Arrow: return Show_sprite(Cursor_sprite_id::Arrow, pass);
    case Cursor_kind::Busy: return Show_sprite(Cursor_sprite_id::Busy, pass);
    case Cursor_kind::Move:
        if (!Cursor_hidden) Show_sprite(Cursor_sprite_id::Move, pass);
        return;
    case Cursor_kind::Separator:
        if (!Cursor_hidden) Show_sprite(Cursor_sprite_id::Separator, pass);
        return;
    case Cursor_kind::Drawing:
    case Cursor_kind::Picking: return Show_tool_pointer_over_paintbrush(pass);
    case Cursor_kind::Crossing_lines: return Invert_crossing_lines(Paintbrush_position());
    case Cursor_kind::Magnifier_frame: return Invert_magnifier_frame();
    case Cursor_kind::Brush_outline: return Tool_preview_hook.invert_brush_outline();
    }
}

}  // namespace

Cursor_kind Cursor_for_operation(Operation_id operation)
{
    switch (operation) {
    case Operation_id::Empty_rectangle:
    case Operation_id::Filled_rectangle:
    case Operation_id::Gradient_rectangle:
    case Operation_id::Grab_brush:
    case Operation_id::Stretch_brush: return Cursor_kind::Crossing_lines;
    case Operation_id::Colorpicker:
    case Operation_id::Right_click_colorpick: return Cursor_kind::Picking;
    case Operation_id::Place_magnifier: return Cursor_kind::Magnifier_frame;
    case Operation_id::Scroll: return Cursor_kind::Move;
    case Operation_id::Rotate_brush: return Cursor_kind::Brush_outline;
    default: return Cursor_kind::Drawing;
    }
}

void Invert_crossing_lines(Point point)
{
    const Rect view = Main_view_area();
    // The point is in picture coordinates; subtracting the view's offset gives its place on the
    // screen.
    const Point at = point - Main_offset();
    Invert_lines({}, view, {{0, at.y, view.width, 1}, {at.x, 0, 1, view.height}});
    if (!Main_magnifier_mode) return;

    // The magnified view gets a cross of its own, given in picture coordinates and spanning only
    // the part it shows.
    Magnifier_horizontal_XOR_line({Limit_left_zoom, point.y}, Main_magnifier_width);
    Magnifier_vertical_XOR_line({point.x, Limit_top_zoom}, Main_magnifier_height);
}

void Draw_mouse_cursor()
{
    // A second draw in a row would save the cursor as its own background, or cancel an inverted
    // one, so it is skipped.
    if (!std::exchange(Cursor_is_drawn, true)) Show_cursor(Pass::Draw);
}

void Erase_mouse_cursor()
{
    if (std::exchange(Cursor_is_drawn, false)) Show_cursor(Pass::Erase);
}

void Change_cursor_shape(Cursor_kind shape)
{
    // The old shape has to be erased before the assignment, since erasing goes by Cursor_shape.
    const Cursor_lifted lifted;
    Cursor_shape = shape;
}

Busy_cursor::Busy_cursor()
{
    // Brings pending drawing to the display now, before the work that follows.
    Flush_screen_updates();
}
