/*
 * Shows the window of brush effects and runs the one that is picked. A table ties each button to
 * its place, its shortcut and a function without arguments; small templates wrap the operations
 * that need arguments or a visible cursor. A button only notes its function and ends the dialog.
 * The effect itself runs at the very end, once the dialog is over and the menu button released, so
 * that it can start an operation or open a window of its own.
 */
#include "menus/brushes/brush_effects_window.h"

#include "core/input/shortcuts.h"
#include "draw/brush.h"
#include "draw/picture_operations.h"
#include "draw/tools/brush_tools.h"
#include "menus/dialog.h"
#include "menus/files/file_buttons.h"
#include "screen/cursor.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"

namespace {

/// For an operation that expects the cursor on the screen.
template <auto Action, auto... Arguments>
void Shown()
{
    // Button_Brush_FX keeps the cursor lifted until it returns, effect included, so it is shown
    // here for as long as the action lasts.
    const Cursor_shown shown;
    Action(Arguments...);
}

// The operation is a template argument because the table holds plain function pointers, which
// cannot carry a value with them.
template <Operation_id Transform>
void Begin()
{
    Begin_brush_transform(Transform);
}

// Gives each corner its own function for the table, in the same way as Begin.
template <Corner Place>
void Handle_to()
{
    Move_brush_handle_to_corner(Place);
}

struct Effect_button {
    Rect area;
    const char* label;
    Shortcut_id shortcut;  ///< Does the same outside the window, and lends the button its first key.
    void (*run)();
};

using Id = Shortcut_id;

// The escapes are the two double arrows and the degree sign.
constexpr Effect_button Effect_buttons[]{
    {{19, 46, 27, 14}, "X\035", Id::Flip_brush_x, Flip_brush_horizontally},
    {{19, 61, 27, 14}, "Y\022", Id::Flip_brush_y, Flip_brush_vertically},
    {{58, 46, 37, 14}, "90\260", Id::Rotate_brush_90, Rotate_90_deg},
    {{96, 46, 37, 14}, "180\260", Id::Rotate_brush_180, Rotate_180_deg},
    {{58, 61, 75, 14}, "any angle", Id::Rotate_brush_any_angle, Begin<Operation_id::Rotate_brush>},
    {{145, 46, 67, 14}, "Stretch", Id::Stretch_brush, Begin<Operation_id::Stretch_brush>},
    {{145, 61, 67, 14}, "Distort", Id::Distort_brush, Begin<Operation_id::Distort_brush>},
    {{155, 99, 131, 14}, "Recolorize", Id::Recolorize_brush, Recolorize_brush},
    {{155, 117, 131, 14}, "Get brush colors", Id::Get_brush_colors, Shown<Import_brush_colors>},
    {{75, 90, 11, 11}, "", Id::Handle_top_left, Handle_to<Corner::Top_left>},
    {{103, 90, 11, 11}, "", Id::Handle_top_right, Handle_to<Corner::Top_right>},
    {{89, 104, 11, 11}, "", Id::Handle_center, Center_brush_handle},
    {{75, 118, 11, 11}, "", Id::Handle_bottom_left, Handle_to<Corner::Bottom_left>},
    {{103, 118, 11, 11}, "", Id::Handle_bottom_right, Handle_to<Corner::Bottom_right>},
    {{224, 46, 67, 14}, "Outline", Id::Outline_brush, Outline_brush},
    {{224, 61, 67, 14}, "Nibble", Id::Nibble_brush, Nibble_brush},
    {{7, 141, 60, 14}, "Load", Id::Load_brush, Shown<Load_picture_or_brush, File_subject::Grabbed_brush>},
    {{70, 141, 60, 14}, "Save", Id::Save_brush, Shown<Save_picture, File_subject::Grabbed_brush>},
};

void Draw_groups()
{
    Window_draw_double_frame({6, 19, 298, 61});
    Window_print_label({80, 24}, "Shape modifications");
    Window_print_label({10, 36}, "Mirror");
    Window_print_label({72, 36}, "Rotate");
    Window_print_label({155, 36}, "Deform");
    Window_print_label({230, 36}, "Borders");

    Window_draw_double_frame({6, 83, 122, 53});
    Window_print_label({20, 102}, "Brush");
    Window_print_label({16, 110}, "handle");

    Window_draw_double_frame({137, 83, 167, 53});
    Window_print_label({141, 88}, "Colors modifications");
}

/// Makes the five buttons of the handle the corners and the centre of a dotted square.
void Draw_handle_diagram()
{
    constexpr Rect square{77, 92, 35, 35};
    constexpr int bar = 7;

    // The dots run from 11 to 23 along each side, in the gap between the corner buttons: across,
    // that is x 88 to 100, where the buttons end at 85 and start again at 103.
    for (int step = 11; step <= 23; step += 2) {
        for (const int y : {square.y, square.bottom()}) Window_put_cell({square.x + step, y}, MC_Dark);
        for (const int x : {square.x, square.right()}) Window_put_cell({x, square.y + step}, MC_Dark);
    }
    // The two strokes of a side start at 0 and 28, which puts them at x 77 to 83 and 105 to 111,
    // inside the corner buttons.
    for (const int step : {0, square.width - bar}) {
        for (const int y : {square.y, square.bottom()}) Window_fill_rectangle({square.x + step, y, bar, 1}, MC_Black);
        for (const int x : {square.x, square.right()}) Window_fill_rectangle({x, square.y + step, 1, bar}, MC_Black);
    }
    // The cross meets at 94, 109, the middle of the centre button, which covers 89 to 99 across
    // and 104 to 114 down.
    Window_fill_rectangle({91, 109, bar, 1}, MC_Black);
    Window_fill_rectangle({94, 106, 1, bar}, MC_Black);
}

}  // namespace

void Button_Brush_FX()
{
    const Cursor_lifted lifted;
    // Stays like this on Cancel, so the call at the end needs no test.
    void (*chosen)() = Do_nothing;

    Open_titled_window({310, 162}, "Brush effects");
    Draw_groups();
    Add_cancel_button({236, 141, 67, 14});
    for (const Effect_button& button : Effect_buttons) {
        // The key is looked up at each opening, so the buttons follow the shortcuts as they are
        // set at that moment.
        const Key_code key = Locate_shortcut_slot(button.shortcut)[0];
        // `chosen` is captured by reference, which holds because the dialog ends before this
        // function returns.
        Window_add_button(button.area, button.label, 0, key).action = [&chosen, run = button.run] {
            chosen = run;
            End_dialog(Dialog_answer::Confirmed);
        };
    }
    // Drawn after the buttons are added, as its lines lie on top of the five that have no label.
    Draw_handle_diagram();

    constexpr auto own_button = Menu_button_id::Brush_effects;
    Run_dialog({.help = {own_button}, .own_shortcut = Button_shortcut(own_button)});
    Release_menu_button(own_button);
    // Has to follow Run_dialog and the release of the button: an effect such as Load puts up its
    // own screen, and a transform begins a new operation.
    chosen();
}
