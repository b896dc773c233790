/*
 * Actions that start a drawing tool by passing its operation to Begin_operation, plus the
 * magnifier, the zoom popup and the colour swap. Changes are made while the cursor is lifted,
 * because the cursor is erased according to the state it was drawn with. Fill, lasso and colour
 * picker put their own shape in Paintbrush_shape and keep the former one in a separate variable,
 * from which the matching Button_Unselect_ action restores it. Brush, lasso, picker and magnifier
 * placement interrupt another tool, and their release goes back to Operation_before_interrupt.
 */
#include "menus/tool_buttons.h"

#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "draw/operation.h"
#include "draw/paintbrush_choice.h"
#include "draw/tools/picking.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "screen/window/events.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

/// The user has just chosen a factor, and places the magnifier by hand whatever the settings say.
bool Coming_from_zoom_factor_menu = false;

void Start_tool(Operation_id operation)
{
    const Cursor_lifted lifted;
    Begin_operation(operation);
}

/// A button that stands for one of several tools.
class Tool_modes {
public:
    // The first mode in each table below leaves its icon at None.
    struct Mode {
        Operation_id operation;
        Menu_icon icon = Menu_icon::None;
    };

    Tool_modes(Menu_button_id button, std::vector<Mode> modes) : button_(button), modes_(std::move(modes)) {}

    void start() const { Start_tool(modes_[selected_].operation); }

    // Wraps round after the last mode: with the four freehand modes, index 3 gives (3 + 1) % 4 =
    // 0. The list must not be empty, or the remainder would divide by zero.
    void start_next()
    {
        // One lift covers both the redrawn button and the change of tool, so Begin_operation is
        // called directly below instead of through Start_tool.
        const Cursor_lifted lifted;
        selected_ = (selected_ + 1) % modes_.size();
        Set_button_icon(button_, modes_[selected_].icon);
        Draw_menu_button_state(button_, true);
        Begin_operation(modes_[selected_].operation);
    }

private:
    Menu_button_id button_;
    std::vector<Mode> modes_;
    // Lives as long as the program, so a plain press of the button starts the mode that was
    // stepped to last.
    std::size_t selected_ = 0;
};

Tool_modes Selected_freehand_mode{Menu_button_id::Draw,
                                  {{Operation_id::Continuous_freehand},
                                   {Operation_id::Discontinuous_freehand, Menu_icon::Discontinuous_freehand},
                                   {Operation_id::Dot_freehand, Menu_icon::Dot_freehand},
                                   {Operation_id::Contour_fill, Menu_icon::Contour_fill}}};

Tool_modes Selected_line_mode{Menu_button_id::Lines,
                              {{Operation_id::Line},
                               {Operation_id::Connected_lines, Menu_icon::Connected_lines},
                               {Operation_id::Centered_lines, Menu_icon::Centered_lines}}};

Tool_modes Selected_curve_mode{
    Menu_button_id::Curves,
    {{Operation_id::Three_point_curve}, {Operation_id::Four_point_curve, Menu_icon::Four_point_curve}}};

/// Over the menu, the status bar shows a tooltip instead.
void Relabel_coordinates(bool with_color)
{
    if (Menu_is_visible && !Mouse_is_in_menu()) Print_coordinate_labels(with_color);
}

void Start_fill_tool(Operation_id operation)
{
    // Pressing the button of the running fill tool changes nothing, neither the shape nor the
    // stored one.
    if (Current_operation == operation) return;

    const Cursor_lifted lifted;
    // Stores the shape only if none is stored yet. On a direct change between the two fill tools,
    // Paintbrush_shape is already Point, and storing that would lose the user's shape.
    if (!Paintbrush_shape_before_fill) Paintbrush_shape_before_fill = Paintbrush_shape;
    Paintbrush_shape = Paintbrush_kind::Point;
    const bool replacing = operation == Operation_id::Replace_color;
    // Only colour replacement uses the labels with a colour, so they change when it starts or when
    // it gives way to flood fill. Current_operation must still name the old tool here, hence the
    // place before Begin_operation.
    if (replacing || Current_operation == Operation_id::Replace_color) Relabel_coordinates(replacing);
    Begin_operation(operation);
}

/// Along one axis, the offset of a view that has the magnified area in its middle, as far as the picture allows.
int Offset_around(int area_start, int area_length, int view_length, int picture_length)
{
    // Half of the spare length goes before the area. An area of 40 at 300 in a view of 320 gives
    // 300 - 140 = 160, so it appears at 140 to 179. At 100 the result would be -40, which is why
    // it is clamped.
    return Clamp_offset(area_start - (view_length - area_length) / 2, view_length, picture_length);
}

Window_dropdown Zoom_factor_dropdown()
{
    Window_dropdown dropdown;
    dropdown.area = Buttons_Pool[Menu_button_id::Magnifier].box;
    dropdown.style = {.popup_width = 28, .opens_upward = true};
    // The number of a choice is its index in ZOOM_FACTOR, not the factor itself: the list's size
    // before the insertion gives 0, 1, 2 and so on. Button_Magnify_menu passes that index to
    // Set_magnifier_factor.
    for (const int factor : ZOOM_FACTOR)
        dropdown.choices.push_back({static_cast<int>(dropdown.choices.size()), Format("x%d", factor)});
    return dropdown;
}

}  // namespace

void Button_Adjust()
{
    Start_tool(Operation_id::Scroll);
}

void Button_Airbrush()
{
    Start_tool(Operation_id::Airbrush);
}

void Button_polygon()
{
    Start_tool(Operation_id::Polygon);
}

void Button_Polyform()
{
    Start_tool(Operation_id::Polyform);
}

void Button_Polyfill()
{
    Start_tool(Operation_id::Filled_polygon);
}

void Button_Filled_polyform()
{
    Start_tool(Operation_id::Filled_polyform);
}

void Button_Empty_rectangle()
{
    Start_tool(Operation_id::Empty_rectangle);
}

void Button_Filled_rectangle()
{
    Start_tool(Operation_id::Filled_rectangle);
}

void Button_Empty_circle()
{
    Start_tool(Operation_id::Empty_circle);
}

void Button_Empty_ellipse()
{
    Start_tool(Operation_id::Empty_ellipse);
}

void Button_Filled_circle()
{
    Start_tool(Operation_id::Filled_circle);
}

void Button_Filled_ellipse()
{
    Start_tool(Operation_id::Filled_ellipse);
}

void Button_Grad_rectangle()
{
    Start_tool(Operation_id::Gradient_rectangle);
}

void Button_Grad_circle()
{
    Start_tool(Operation_id::Gradient_circle);
}

void Button_Grad_ellipse()
{
    Start_tool(Operation_id::Gradient_ellipse);
}

void Button_Draw()
{
    Selected_freehand_mode.start();
}

void Button_Draw_switch_mode()
{
    Selected_freehand_mode.start_next();
}

void Button_Lines()
{
    Selected_line_mode.start();
}

void Button_Lines_switch_mode()
{
    Selected_line_mode.start_next();
}

void Button_Curves()
{
    Selected_curve_mode.start();
}

void Button_Curves_switch_mode()
{
    Selected_curve_mode.start_next();
}

void Button_Fill()
{
    Start_fill_tool(Operation_id::Flood_fill);
}

void Button_Replace()
{
    Start_fill_tool(Operation_id::Replace_color);
}

void Button_Unselect_fill()
{
    // Taking the stored shape also empties the store, so the next fill tool saves a fresh one.
    // With nothing stored, the current shape stays.
    Paintbrush_shape = std::exchange(Paintbrush_shape_before_fill, std::nullopt).value_or(Paintbrush_shape);
    if (Current_operation == Operation_id::Replace_color) Relabel_coordinates(false);
}

void Button_Brush()
{
    const Cursor_lifted lifted;
    // A second press only releases the button. The release runs Button_Unselect_brush, which
    // resumes the interrupted tool. Lasso and colour picker work the same way.
    if (Current_operation == Operation_id::Grab_brush) return Release_menu_button(Menu_button_id::Brush);
    Begin_operation(Operation_id::Grab_brush);
}

void Button_Unselect_brush()
{
    Begin_operation(Operation_before_interrupt);
}

void Button_Lasso()
{
    const Cursor_lifted lifted;
    if (Current_operation == Operation_id::Lasso) return Release_menu_button(Menu_button_id::Lasso);
    // The lasso draws with a single point, so the user's shape is set aside until
    // Button_Unselect_lasso.
    Paintbrush_shape_before_lasso = std::exchange(Paintbrush_shape, Paintbrush_kind::Point);
    Begin_operation(Operation_id::Lasso);
}

void Button_Unselect_lasso()
{
    Begin_operation(Operation_before_interrupt);
    Paintbrush_shape = Paintbrush_shape_before_lasso;
}

void Button_Restore_brush()
{
    const Cursor_lifted lifted;
    // Releasing the lasso puts an older shape back, so the brush comes last.
    Release_menu_button(Menu_button_id::Brush);
    Release_menu_button(Menu_button_id::Lasso);
    Select_paintbrush_shape(Paintbrush_kind::Color_brush);
}

void Button_Brush_monochrome()
{
    const Cursor_lifted lifted;
    Select_paintbrush_shape(Paintbrush_kind::Mono_brush);
    Release_menu_button(Menu_button_id::Paintbrush);
}

void Button_Colorpicker()
{
    const Cursor_lifted lifted;
    if (Current_operation == Operation_id::Colorpicker) return Release_menu_button(Menu_button_id::Colorpicker);

    // Forgets the colour of an earlier pick; -1 is no palette index.
    Colorpicker_color = -1;
    Begin_operation(Operation_id::Colorpicker);
    Paintbrush_shape_before_colorpicker = std::exchange(Paintbrush_shape, Paintbrush_kind::None);
    // When the picker interrupts colour replacement, the labels already include the colour, so
    // they are left alone here and on release.
    if (Operation_before_interrupt != Operation_id::Replace_color) Relabel_coordinates(true);
}

void Button_Unselect_colorpicker()
{
    if (Operation_before_interrupt != Operation_id::Replace_color) Relabel_coordinates(false);
    // If another operation is already current when the button is released, neither that operation
    // nor its paintbrush shape is touched.
    if (Current_operation != Operation_id::Colorpicker) return;
    Begin_operation(Operation_before_interrupt);
    Paintbrush_shape = Paintbrush_shape_before_colorpicker;
}

void Button_Invert_foreback()
{
    const Cursor_lifted lifted;
    std::swap(Fore_color, Back_color);
    // Scrolls before drawing, so that the strip is drawn once, at the position that shows the new
    // foreground colour.
    Scroll_palette_to_fore_color();
    Draw_menu_palette();
    Draw_color_indicator();
    Release_menu_button(Menu_button_id::Colorpicker);
}

void Button_Magnify()
{
    const Cursor_lifted lifted;
    Mark_whole_screen();
    if (Magnifier_is_in_use()) return Release_menu_button(Menu_button_id::Magnifier);

    Compute_magnifier_size();
    // Reads and clears the flag in a statement of its own. Inside the condition below, it would
    // stay set whenever an earlier test failed, and would then affect a later press.
    const bool factor_was_chosen = std::exchange(Coming_from_zoom_factor_menu, false);
    // Fast zoom needs a pointer over the picture, as when a key triggers the button. A click on
    // the button itself has the pointer in the menu, so the user places the frame by hand.
    if (Config.Fast_zoom && Mouse_Y < Menu_Y && !factor_was_chosen) return Open_magnifier_at_pointer();
    Begin_operation(Operation_id::Place_magnifier);
}

void Button_Unselect_magnifier()
{
    // Released while the frame was still being placed: no magnified view is open, so the
    // interrupted tool simply resumes.
    if (!Main_magnifier_mode) return Begin_operation(Operation_before_interrupt);

    // Centres the normal view on what was magnified. Menu_Y serves as the view's height, since the
    // picture area ends where the menu begins.
    Main_offset_X = Offset_around(Main_magnifier_offset_X, Main_magnifier_width, Screen_width, Main_image_width);
    Main_offset_Y = Offset_around(Main_magnifier_offset_Y, Main_magnifier_height, Menu_Y, Main_image_height);
    // Cleared before the two calls below, so that they deal with the unmagnified view.
    Main_magnifier_mode = false;
    Follow_view_change();
    Redraw_picture_area();
}

void Button_Magnify_menu()
{
    const std::optional<int> choice = Dropdown_run_popup(Zoom_factor_dropdown(), {0, Menu_Y});
    // Three outcomes follow. With a magnifier open, a choice changes its factor in place. With
    // none open, a choice goes on to placing one, and no choice releases the button.
    const bool was_in_use = Magnifier_is_in_use();
    if (choice) Set_magnifier_factor(*choice, false);
    if (!choice && !was_in_use) Release_menu_button(Menu_button_id::Magnifier);
    Redraw_picture_area();
    // The cursor has to be back on the screen before the press below, because Button_Magnify
    // expects to find it there.
    Draw_mouse_cursor();

    if (choice && !was_in_use) {
        // Must be set before the press, which runs Button_Magnify and uses the flag up.
        Coming_from_zoom_factor_menu = true;
        Press_menu_button(Menu_button_id::Magnifier, Left_button);
    }
}
