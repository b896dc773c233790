/*
 * Takes a colour or a magnified place from the picture. A press picks and selects, the calls while
 * a button is held follow the pointer, and the release selects once more with the button kept on
 * the operation stack. The colour passes between them in `Colorpicker_color`. The short
 * interruptions end by beginning `Operation_before_interrupt` again.
 */
#include "draw/tools/picking.h"

#include "core/picture/pictures.h"
#include "draw/tools/gesture.h"
#include "screen/cursor.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"

namespace {

void Select_picked_color(int button)
{
    const Cursor_lifted lifted;
    const auto color = static_cast<Color>(Colorpicker_color);
    button == Left_button ? Select_fore_color(color) : Select_back_color(color);
}

}  // namespace

void Colorpicker_12_0()
{
    Note_operation_origin();
    // A stylus does not hover, so nothing may have been picked here yet.
    Pick_color_under_paintbrush();
    Select_picked_color(Mouse_K);
    Push_operation_value(Mouse_K);
}

void Colorpicker_1_1()
{
    Pick_color_under_paintbrush();
    // Selecting lifts the cursor, so it is skipped while the pointer stays on one colour.
    if (Colorpicker_color != Fore_color) Select_picked_color(Left_button);
}

void Colorpicker_2_1()
{
    Pick_color_under_paintbrush();
    if (Colorpicker_color != Back_color) Select_picked_color(Right_button);
}

void Colorpicker_0_1()
{
    Select_picked_color(Pop_operation_value());
    Release_menu_button(Menu_button_id::Colorpicker);
}

void Rightclick_colorpick_0_1()
{
    const Cursor_lifted lifted;
    Select_picked_color(Left_button);
    Return_to_interrupted_tool();
    Show_plain_coordinates();
}

void Magnifier_12_0()
{
    const Cursor_lifted lifted;
    Open_magnifier_at_pointer();
    // The magnifier has to be on by now, or its button would be released with the others.
    Return_to_interrupted_tool();
    Swallow_press();
}

void Open_magnifier_at_pointer()
{
    Main_magnifier_mode = true;
    // Half the size is taken off to put the pointer in the middle: over picture point (100,60), an
    // 80 by 50 magnifier goes to (60,35).
    Move_magnifier_to(Main_offset() + Mouse_position() - Point{Main_magnifier_width / 2, Main_magnifier_height / 2});
    Center_view_on_magnifier();
    Follow_view_change();
    Redraw_picture_area();
}

void Return_to_interrupted_tool()
{
    Release_menu_button(Menu_button_id::Colorpicker);
    Release_menu_button(Menu_button_id::Brush);
    Release_menu_button(Menu_button_id::Lasso);
    if (!Main_magnifier_mode) Release_menu_button(Menu_button_id::Magnifier);
    Begin_operation(Operation_before_interrupt);
}
