/*
 * Holds the fixed description of the menu buttons in a constant table and copies it into
 * `Buttons_Pool`, where the main loop finds a button by its id. A row gives the rectangle as left,
 * top, width and height, then the shape, the family, the left and right actions and, for some, a
 * third function. The main loop presses buttons for the mouse and for shortcut keys alike, and
 * runs the left action of `Quit` for a quit request, so an action changed here changes for all of
 * these.
 */
#include "app/button_table.h"

#include "menus/airbrush_window.h"
#include "menus/bar_buttons.h"
#include "menus/brushes/brush_effects_window.h"
#include "menus/brushes/paintbrush_window.h"
#include "menus/copy_page_window.h"
#include "menus/effects/drawing_modes_window.h"
#include "menus/files/file_buttons.h"
#include "menus/gradation_window.h"
#include "menus/help/help.h"
#include "menus/help/statistics.h"
#include "menus/layer_buttons.h"
#include "menus/page_buttons.h"
#include "menus/palette/editor_window.h"
#include "menus/palette/options_window.h"
#include "menus/resolution_window.h"
#include "menus/settings_window.h"
#include "menus/skins_window.h"
#include "menus/text_window.h"
#include "menus/tool_buttons.h"
#include "menus/transform_window.h"
#include "screen/menu/buttons.h"
#include "script/script_window.h"

#include <iterator>

namespace {

using Id = Menu_button_id;

constexpr auto Frameless = Button_shape::No_frame;
constexpr auto Box = Button_shape::Rectangle;
// An `Upper` and a `Lower` button share one square, the second shifted by a pixel each way.
// `Polygons` at 51, 18 and `Filled_polygons` at 52, 19, both 15 by 15, together span the 16 by 16
// pixels of an ordinary tool button, 51 to 66 across and 18 to 33 down. Move or resize the two
// together.
constexpr auto Upper = Button_shape::Upper_left_triangle;
constexpr auto Lower = Button_shape::Lower_right_triangle;

using enum Button_family;

// Stands for the second member of an action, which would otherwise be a bare `true` in the rows.
// Actions that leave it out take the default of that member.
constexpr bool At_once = true;

// Carries the id along because rows are not looked up by position: `Layer_up` stands before
// `Layer_down` although it lies to its right. The assertion below the table checks the count, not
// that the ids differ; with an id used twice, the later row would win and some other button would
// get no description.
struct Button_definition {
    Menu_button_id id;
    // The family also matters after a lack of memory: the main loop then releases the `One_shot`
    // buttons and leaves the others as they are, save `Effects`, whose state it works out anew.
    Menu_button button;
};

// The layer buttons and the palette get their real sizes when they are laid out.
// clang-format off
constexpr Button_definition Button_definitions[]{
    {Id::Hide, {{0, 0, 16, 9}, Box, Toolbars, {Button_Toggle_all_toolbars}, {Button_Toggle_toolbar, At_once}}},
    {Id::Layer_menu, {{0, 0, 57, 9}, Box, One_shot, {Button_Layer_menu}, {Button_Layer_menu}}},
    {Id::Layer_color, {{58, 0, 13, 9}, Box, One_shot, {Button_Layer_get_transparent}, {Button_Layer_set_transparent}}},
    {Id::Layer_merge, {{72, 0, 13, 9}, Box, One_shot, {Button_Layer_merge}, {Button_Layer_merge}}},
    {Id::Layer_add, {{86, 0, 13, 9}, Box, One_shot, {Button_Layer_add}, {Button_Layer_add}}},
    {Id::Layer_remove, {{100, 0, 13, 9}, Box, One_shot, {Button_Layer_remove}, {Button_Layer_remove}}},
    {Id::Layer_up, {{128, 0, 13, 9}, Box, One_shot, {Button_Layer_up}, {Button_Layer_up}}},
    {Id::Layer_down, {{114, 0, 13, 9}, Box, One_shot, {Button_Layer_down}, {Button_Layer_down}}},
    {Id::Layer_select, {{142, 0, 13, 9}, Frameless, One_shot, {Button_Layer_select}, {Button_Layer_toggle}}},
    {Id::Paintbrush, {{0, 1, 16, 16}, Box, One_shot, {Button_Paintbrush_menu}, {Button_Brush_monochrome}}},
    {Id::Adjust, {{0, 18, 16, 16}, Box, Tool, {Button_Adjust}, {Button_Transform_menu}}},
    {Id::Draw, {{17, 1, 16, 16}, Box, Tool, {Button_Draw}, {Button_Draw_switch_mode}}},
    {Id::Curves, {{17, 18, 16, 16}, Box, Tool, {Button_Curves}, {Button_Curves_switch_mode}}},
    {Id::Lines, {{34, 1, 16, 16}, Box, Tool, {Button_Lines}, {Button_Lines_switch_mode}}},
    {Id::Airbrush, {{34, 18, 16, 16}, Box, Tool, {Button_Airbrush}, {Button_Airbrush_menu}}},
    {Id::Fill, {{51, 1, 16, 16}, Box, Tool, {Button_Fill}, {Button_Replace}, Button_Unselect_fill}},
    {Id::Polygons, {{51, 18, 15, 15}, Upper, Tool, {Button_polygon}, {Button_Polyform}}},
    {Id::Filled_polygons, {{52, 19, 15, 15}, Lower, Tool, {Button_Polyfill}, {Button_Filled_polyform}}},
    {Id::Rectangles, {{68, 1, 15, 15}, Upper, Tool, {Button_Empty_rectangle}, {Button_Empty_rectangle}}},
    {Id::Filled_rectangles, {{69, 2, 15, 15}, Lower, Tool, {Button_Filled_rectangle}, {Button_Filled_rectangle}}},
    {Id::Circles, {{68, 18, 15, 15}, Upper, Tool, {Button_Empty_circle}, {Button_Empty_ellipse}}},
    {Id::Filled_circles, {{69, 19, 15, 15}, Lower, Tool, {Button_Filled_circle}, {Button_Filled_ellipse}}},
    {Id::Gradient_rectangle, {{85, 1, 16, 16}, Box, Tool, {Button_Grad_rectangle}, {Button_Gradients}}},
    {Id::Gradient_circles, {{85, 18, 16, 16}, Box, Tool, {Button_Grad_circle}, {Button_Grad_ellipse}}},
    {Id::Brush, {{106, 1, 15, 15}, Upper, Interruption, {Button_Brush}, {Button_Restore_brush}, Button_Unselect_brush}},
    {Id::Lasso, {{107, 2, 15, 15}, Lower, Interruption, {Button_Lasso}, {Button_Restore_brush}, Button_Unselect_lasso}},
    {Id::Brush_effects, {{106, 18, 16, 16}, Box, One_shot, {Button_Brush_FX}, {Button_Script_window}}},
    {Id::Effects, {{123, 1, 16, 16}, Box, Effects, {Button_Effects}, {Button_Effects}}},
    {Id::Text, {{123, 18, 16, 16}, Box, One_shot, {Button_Text}, {Button_Text}}},
    {Id::Magnifier, {{140, 1, 16, 16}, Box, Interruption, {Button_Magnify}, {Button_Magnify_menu, At_once}, Button_Unselect_magnifier}},
    {Id::Colorpicker, {{140, 18, 16, 16}, Box, Interruption, {Button_Colorpicker}, {Button_Invert_foreback}, Button_Unselect_colorpicker}},
    {Id::Resolution, {{161, 1, 16, 16}, Box, One_shot, {Button_Resolution}, {Button_Safety_resolution}}},
    {Id::Page, {{161, 18, 16, 16}, Box, One_shot, {Button_Page}, {Button_Copy_page}}},
    {Id::Save, {{178, 1, 15, 15}, Upper, One_shot, {Button_Save}, {Button_Autosave}}},
    {Id::Load, {{179, 2, 15, 15}, Lower, One_shot, {Button_Load}, {Button_Reload}}},
    {Id::Settings, {{178, 18, 16, 16}, Box, One_shot, {Button_Settings}, {Button_Skins}}},
    {Id::Clear, {{195, 1, 17, 16}, Box, One_shot, {Button_Clear}, {Button_Clear_with_backcolor}}},
    {Id::Help, {{195, 18, 17, 16}, Box, One_shot, {Button_Help}, {Button_Stats}}},
    {Id::Undo, {{213, 1, 19, 12}, Box, One_shot, {Button_Undo}, {Button_Redo}}},
    {Id::Kill, {{213, 14, 19, 7}, Box, One_shot, {Button_Kill}, {Button_Kill}}},
    {Id::Quit, {{213, 22, 19, 12}, Box, One_shot, {Button_Quit}, {Button_Quit}}},
    {Id::Palette_editor, {{237, 9, 16, 8}, Box, One_shot, {Button_Palette}, {Button_Secondary_palette}}},
    {Id::Palette_back, {{237, 18, 15, 15}, Upper, One_shot, {Button_Pal_left}, {Button_Pal_left_fast}}},
    {Id::Palette_forward, {{238, 19, 15, 15}, Lower, One_shot, {Button_Pal_right}, {Button_Pal_right_fast}}},
    {Id::Choose_color,
     {{255, 1, 1, 32}, Frameless, One_shot, {Button_Select_forecolor, At_once}, {Button_Select_backcolor, At_once}}},
};
// clang-format on
static_assert(std::size(Button_definitions) == Menu_button_count);

}  // namespace

void Setup_menu_buttons()
{
    // The whole button is replaced, its pressed state and size included, so this has to run before
    // the layout gives the layer buttons and the palette their real sizes; a later call would undo
    // them.
    for (const Button_definition& definition : Button_definitions) Buttons_Pool[definition.id] = definition.button;
}
