#pragma once

#include "core/geometry.h"
#include "core/scoped.h"
#include "screen/operation_state.h"

// The program draws the pointer itself, together with the current tool's preview. Every change of the screen under
// it is framed by erasing and drawing, and it must be erased in the very state that it was drawn in.

enum class Cursor_kind {
    Arrow,
    Drawing,  ///< With the paintbrush preview, like the next one.
    Picking,
    Busy,
    Move,
    Separator,
    Crossing_lines,
    Magnifier_frame,
    Brush_outline,
};

extern Cursor_kind Cursor_shape;

/// Hides the drawing, move and separator pointers, but not the paintbrush preview.
extern bool Cursor_hidden;
extern bool Paintbrush_hidden;

Cursor_kind Cursor_for_operation(Operation_id operation);

/// The lines of `Cursor_kind::Crossing_lines` through a point of the picture. Tools mark a first corner with them.
void Invert_crossing_lines(Point point);

/// The parts of the cursor that take the drawing engine, all of them at the paintbrush position.
struct Tool_preview {
    void (*draw_paintbrush)() = [] {};
    void (*erase_paintbrush)() = [] {};
    void (*invert_brush_outline)() = [] {};
};

/// Hook: the tool preview under the cursor.
extern Tool_preview Tool_preview_hook;

/// Only the next two set it, and neither does anything when the cursor is that way already.
extern bool Cursor_is_drawn;

void Draw_mouse_cursor();
void Erase_mouse_cursor();

/// Replaces the cursor that is on the screen by one of another shape.
void Change_cursor_shape(Cursor_kind shape);

/// Has the cursor on the screen or off it until the end of the scope, and then the way it was before.
template <bool Drawn>
class [[nodiscard]] Scoped_cursor {
public:
    Scoped_cursor() { show(Drawn); }
    ~Scoped_cursor() { show(was_drawn_); }
    Scoped_cursor(const Scoped_cursor&) = delete;
    Scoped_cursor& operator=(const Scoped_cursor&) = delete;

private:
    static void show(bool drawn) { drawn ? Draw_mouse_cursor() : Erase_mouse_cursor(); }

    bool was_drawn_ = Cursor_is_drawn;
};

using Cursor_lifted = Scoped_cursor<false>;
using Cursor_shown = Scoped_cursor<true>;

/// Has the busy pointer on the display until the end of the scope, for work that takes a while.
class [[nodiscard]] Busy_cursor {
public:
    Busy_cursor();

private:
    Cursor_lifted lifted_;
    Scoped_value<Cursor_kind> shape_{Cursor_shape, Cursor_kind::Busy};
    Cursor_shown shown_;
};
