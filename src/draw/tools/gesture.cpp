/*
 * Gives the drawing handlers their common steps: starting a gesture, choosing its colour, showing
 * a thin preview, reporting measures and finishing. A start that gives false has already dealt
 * with the press, so the handler must return without pushing its own state. The readouts check the
 * settings and the menu at each call, which lets handlers call them unconditionally.
 */
#include "draw/tools/gesture.h"

#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "core/picture/history.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "core/text.h"
#include "draw/pixels.h"
#include "draw/shapes.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"

#include <SDL_keyboard.h>

#include <utility>

namespace {

// A single slot: putting the paintbrush aside twice in a row would overwrite the user's shape with
// `Point`.
Paintbrush_kind Paintbrush_shape_before_operation = Paintbrush_kind::Round;

void Start_readout(std::string_view text)
{
    if (Readout_is_relative()) Print_in_status_bar(text, 0);
}

}  // namespace

Drag Drag_from_paintbrush(Color color)
{
    return {color, Paintbrush_position(), Paintbrush_position()};
}

bool Try_rightclick_colorpick()
{
    // These effects have a use of their own for the right button.
    if (!Config.Right_click_colorpick || Mouse_K != Right_button || Shade_mode || Quick_shade_mode || Tiling_mode) {
        return false;
    }

    const Cursor_lifted lifted;
    Begin_operation(Operation_id::Right_click_colorpick);
    Note_operation_origin();
    Push_operation_value(Mouse_K);
    Pick_color_under_paintbrush();
    return true;
}

bool Take_undo_step(Layer_mask layers)
{
    if (Backup_layers(layers)) return true;
    // A button still held would otherwise start the tool again at once, and ask for the same undo
    // step.
    Swallow_press();
    return false;
}

bool Take_undo_step()
{
    return Take_undo_step(Layer_bit(Main_current_layer));
}

// The colour pick is tried first, so that it leaves no undo step behind.
bool Start_stroke()
{
    if (Try_rightclick_colorpick()) return false;
    Note_operation_origin();
    return Take_undo_step();
}

Color Color_of_buttons(int buttons)
{
    return buttons == Left_button ? Fore_color : Back_color;
}

Color Take_color(int buttons)
{
    // Stays set until the next call, so a gesture does this at its press and can use
    // `Color_of_buttons` afterwards.
    Shade_table = buttons == Left_button ? &Shade_table_left : &Shade_table_right;
    return Color_of_buttons(buttons);
}

void Put_paintbrush_aside()
{
    Paintbrush_shape_before_operation = std::exchange(Paintbrush_shape, Paintbrush_kind::Point);
}

void Take_paintbrush_back()
{
    Paintbrush_shape = Paintbrush_shape_before_operation;
}

void Preview_rubber_band(const Drag& line)
{
    Pixel_figure_preview(line.start, line.color);
    Preview_line(line.start, line.end, line.color);
}

// Needs only the positions, so the colour may have changed since the line was shown.
void Erase_rubber_band(const Drag& line)
{
    Pixel_figure_clear_preview(line.start);
    Erase_line_preview(line.start, line.end);
}

void Move_rubber_band(const Drag& before, const Drag& after)
{
    Show_relative_coordinates(after.start);
    // The two lines share at least their start, so erasing second would take pixels out of the new
    // one.
    Erase_rubber_band(before);
    Preview_rubber_band(after);
}

Point Constrained_line_end(Point start)
{
    // Read at each call, so Shift also takes effect in the middle of a drag.
    const bool shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
    return shift ? Snap_line_angle(start, Paintbrush_position()) : Paintbrush_position();
}

void Draw_xor_cross(Point center)
{
    constexpr int arm = 3;
    const Rect view = Visible_limits();
    // Around (10, 10) the bars cover x from 7 to 13 and y from 7 to 13. The centre lies in both,
    // is inverted twice and so keeps its look.
    Invert_picture_area(Intersection({center.x - arm, center.y, 2 * arm + 1, 1}, view));
    Invert_picture_area(Intersection({center.x, center.y - arm, 1, 2 * arm + 1}, view));
}

bool Readout_is_relative()
{
    return Config.Coordinates == Coordinates_mode::Relative && Menu_is_visible;
}

void Start_offset_readout()
{
    Start_readout("X:\xB1   0   Y:\xB1   0");
}

void Start_size_readout()
{
    // Begins at 1 because a rectangle with both corners on one pixel measures 1 by 1.
    Start_readout(Format("%c:   1   %c:   1", Horizontal_arrows_glyph, Vertical_arrows_glyph));
}

void Start_radius_readout()
{
    Start_readout("Radius:   0    ");
}

void Show_size_readout(Point corner)
{
    if (!Readout_is_relative()) return Print_coordinates();

    // The columns must match the text of `Start_size_readout`, where the numbers begin at 2 and
    // 11. Padding to four places lets 99 cover an earlier 100 completely.
    constexpr int width_column = 2;
    constexpr int height_column = 11;
    const Rect area = Rect_between(corner, Paintbrush_position());
    Print_in_status_bar(Format("%4d", area.width), width_column);
    Print_in_status_bar(Format("%4d", area.height), height_column);
}

void Show_radius_readout(Point center)
{
    if (!Readout_is_relative()) return Print_coordinates();

    constexpr int radius_column = 7;
    Print_in_status_bar(Format("%4d", Distance_between_points(center, Paintbrush_position())), radius_column);
}

void Show_plain_coordinates()
{
    // The labels were overwritten by the other text, so they return before the numbers are
    // printed.
    if (Menu_is_visible) Print_coordinate_labels();
    Print_coordinates();
}

void End_readout()
{
    // With absolute coordinates the readouts never replaced the labels, so there is nothing to put
    // back.
    if (Readout_is_relative()) Show_plain_coordinates();
}

void End_stroke()
{
    Finish_modification();
    End_readout();
}
