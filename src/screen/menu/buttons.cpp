/*
 * Finds the menu button under the pointer, and carries out presses and releases with their drawing
 * and their actions. A press sets the icon for the chosen side, releases the buttons it excludes,
 * draws itself pressed and only then runs its action. What is pressed is kept in `Buttons_Pool`,
 * and the families decide who releases whom. Drawing goes through the bar's working image and then
 * to the screen, so a button's look survives while its bar is hidden. Two triangular buttons can
 * share a square; they have adjacent ids, share an icon, and are told apart by a diagonal test
 * used for both clicking and drawing.
 */
#include "screen/menu/buttons.h"

#include "core/paintbrush.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/view.h"

Enum_array<Menu_button_id, Menu_button, Menu_button_count> Buttons_Pool;

// The texts stand in the order of `Menu_button_id`, so a button added there needs its text at the
// same place here.
const Enum_array<Menu_button_id, std::string_view, Menu_button_count> Menu_tooltip{{
    "Hide toolbars / Select  ", "Layers manager          ", "Get/Set transparent col.",
    "Merge layer             ", "Add layer               ", "Drop layer              ",
    "Raise layer             ", "Lower layer             ", "Layer select / toggle   ",
    "Paintbrush choice       ", "Adjust / Transform menu ", "Freehand draw. / Toggle ",
    "Splines / Toggle        ", "Lines / Toggle          ", "Spray / Menu            ",
    "Floodfill / Replace col.", "Polylines / Polyforms   ", "Polyfill / Filled Pforms",
    "Empty rectangles        ", "Filled rectangles       ", "Empty circles / ellipses",
    "Filled circles / ellips.", "Grad. rect / Grad. menu ", "Grad. spheres / ellipses",
    "Brush grab. / Restore   ", "Lasso / Restore brush   ", "Brush effects / scripts ",
    "Drawing modes (effects) ", "Text                    ", "Magnify mode / Menu     ",
    "Pipette / Invert colors ", "Screen size / Safe. res.", "Go / Copy to other page ",
    "Save as / Save          ", "Load / Re-load          ", "Settings / Skins        ",
    "Clear / with backcolor  ", "Help / Statistics       ", "Undo / Redo             ",
    "Kill current page       ", "Quit                    ", "Palette editor / setup  ",
    "Scroll pal. bkwd / Fast ", "Scroll pal. fwd / Fast  ", "Color #",
}};

namespace {

// Relies on the ids being grouped by bar, status first, then layers, then tools. The status bar
// must be tested first, because its ids also lie below the layer bar's last one.
Menu_bar_id Bar_of(Menu_button_id id)
{
    if (id <= Menu_bars[Menu_bar_id::Status].last_button) return Menu_bar_id::Status;
    return id <= Menu_bars[Menu_bar_id::Layers].last_button ? Menu_bar_id::Layers : Menu_bar_id::Tools;
}

/// For a point counted from the corner of the button's box.
bool Covers(const Menu_button& button, Point point)
{
    if (!Rect_at({}, button.box.size()).contains(point)) return false;
    // The diagonal belongs to both shapes. In a box 15 wide it is where x + y = 14: (14, 0) passes
    // either test, (14, 1) only the lower-right one.
    const int diagonal = button.box.width - 1;
    switch (button.shape) {
    case Button_shape::Upper_left_triangle: return point.x + point.y <= diagonal;
    case Button_shape::Lower_right_triangle: return point.x + point.y >= diagonal;
    default: return true;
    }
}

/// The other triangle of the square, for a button that is one.
std::optional<Menu_button_id> Twin_of(Menu_button_id id)
{
    // The neighbouring id is right only while the two triangles stay next to each other in
    // `Menu_button_id`, upper-left first.
    switch (Buttons_Pool[id].shape) {
    case Button_shape::Upper_left_triangle: return static_cast<Menu_button_id>(Number_of(id) + 1);
    case Button_shape::Lower_right_triangle: return static_cast<Menu_button_id>(Number_of(id) - 1);
    default: return std::nullopt;
    }
}

/// The picture of the button in that state, from the corner of its box on.
Const_block_view Face_of(const Menu_button& button, const Bar_images& images, bool pressed)
{
    if (button.icon == Menu_icon::None) return (pressed ? images.selected : images.normal).view().part(button.box);

    // One sprite holds both triangles of a square.
    const int inset = button.shape == Button_shape::Lower_right_triangle ? 1 : 0;
    // The lower-right triangle starts one pixel further in and down in the shared sprite, so its
    // box's corner takes the sprite's pixel (1, 1).
    const auto& sprites = pressed ? Gfx->Menu_selected_sprite : Gfx->Menu_sprite;
    return sprites[button.icon].view().part(Rect_at({inset, inset}, button.box.size()));
}

/// Draws as much of the paintbrush as fits on its button.
void Stamp_paintbrush_on_bar(Image_buffer& tool_bar)
{
    constexpr Point Handle_place{8, 9};
    constexpr Rect Room{1, 2, 14, 14};
    // Puts the brush's handle at (8, 9) of the bar's image. A 40 by 40 brush with its handle at
    // (20, 20) gets its corner at (-12, -11); the intersection then leaves x from 1 to 14 and y
    // from 2 to 15, and the first sprite pixel read is (13, 13).
    const Point corner = Handle_place - Point{Paintbrush_offset_X, Paintbrush_offset_Y};
    const Rect area = Intersection(Room, Rect_at(corner, {Paintbrush_width, Paintbrush_height}));
    for (int y = area.y; y <= area.bottom(); ++y) {
        for (int x = area.x; x <= area.right(); ++x) {
            // Only the brush's outline in black is stamped: pixels of colour 0 leave the button's
            // face as it is.
            if (Paintbrush_sprite.at(x - corner.x, y - corner.y) != 0) tool_bar.at(x, y) = MC_Black;
        }
    }
}

/// The icon of the tool that a right click chooses, for a button that holds two tools.
std::optional<Menu_icon> Right_side_icon(Menu_button_id id)
{
    switch (id) {
    case Menu_button_id::Fill: return Menu_icon::Replace_color;
    case Menu_button_id::Polygons:
    case Menu_button_id::Filled_polygons: return Menu_icon::Polyforms;
    case Menu_button_id::Circles:
    case Menu_button_id::Filled_circles: return Menu_icon::Ellipses;
    case Menu_button_id::Gradient_circles: return Menu_icon::Gradient_ellipse;
    default: return std::nullopt;
    }
}

void Show_side_icon(Menu_button_id id, bool left)
{
    const std::optional<Menu_icon> icon = Right_side_icon(id);
    if (!icon) return;
    // A left press goes back to the face in the bar's own image, so the icon of the second tool
    // lasts until the button or its twin is pressed with the left button.
    Set_button_icon(id, left ? Menu_icon::None : *icon);
    // The twin has the new icon too and must be redrawn. One that is pressed is left out, as
    // drawing it raised here would contradict its state; `Release_menu_button` draws it with the
    // new icon when it is released.
    if (const auto twin = Twin_of(id); twin && !Buttons_Pool[*twin].pressed) Draw_menu_button_state(*twin, false);
}

/// A magnifier that is on is a view rather than a mode: it ends no other button, and none ends it.
bool Is_open_magnifier(Menu_button_id id)
{
    return id == Menu_button_id::Magnifier && Main_magnifier_mode;
}

void Release_family(Button_family family, Menu_button_id spared)
{
    for (const Menu_button_id id : All_menu_buttons) {
        // The spared button is the one being pressed, so pressing the current tool again does not
        // run its unselect action.
        if (id != spared && Buttons_Pool[id].family == family && !Is_open_magnifier(id)) Release_menu_button(id);
    }
}

void Release_excluded_buttons(Menu_button_id id, bool left)
{
    const Button_family family = Buttons_Pool[id].family;
    if (family == Button_family::Toolbars || Is_open_magnifier(id)) return;
    // Interruptions end whatever is pressed next, apart from the cases above. A tool then also
    // releases the previous tool, whereas an interruption stops here and leaves the tool pressed.
    Release_family(Button_family::Interruption, id);

    // The right sides of these two tool buttons open a window, and choose no tool.
    const bool keeps_tool = !left && (id == Menu_button_id::Adjust || id == Menu_button_id::Gradient_rectangle);
    if (family != Button_family::Interruption && !keeps_tool) Release_family(family, id);
}

}  // namespace

std::optional<Menu_button_id> Menu_button_at_mouse()
{
    // Must come before the division, which rounds towards zero: at a factor of 2, a pointer one
    // pixel above the menu would otherwise land in row 0.
    if (Mouse_Y < Menu_Y) return std::nullopt;

    const Point in_menu{Mouse_X / Menu_factor_X, (Mouse_Y - Menu_Y) / Menu_factor_Y};
    for (const Menu_button_id id : All_menu_buttons) {
        const Menu_bar_id bar = Bar_of(id);
        const Point in_bar = in_menu - Point{0, Menu_bars[bar].top};
        // Only the lower edge is tested here. A point above the bar has a negative y, which
        // `Covers` rejects.
        if (!Menu_bar_visible[bar] || in_bar.y >= Menu_bars[bar].height) continue;
        if (Covers(Buttons_Pool[id], in_bar - Buttons_Pool[id].box.origin())) return id;
    }
    return std::nullopt;
}

void Press_menu_button(Menu_button_id id, int side)
{
    Menu_button& button = Buttons_Pool[id];
    const bool left = side == Left_button;
    {
        // Lives only to the end of this block: the cursor is off the screen while buttons are
        // redrawn and unselect actions run, and is back before the wait and the action, which may
        // poll for input.
        const Cursor_lifted lifted;
        // The icon has to be set before the releases, so that a pressed twin is redrawn with it.
        Show_side_icon(id, left);
        Release_excluded_buttons(id, left);
        button.pressed = true;
        Draw_menu_button_state(id, true);
    }
    const Button_action& action = left ? button.left : button.right;
    // Keeps the rest of this click from reaching whatever the action opens.
    if (!action.instantaneous) Wait_mouse_release();
    action.run();
}

void Release_menu_button(Menu_button_id id)
{
    Menu_button& button = Buttons_Pool[id];
    if (!button.pressed) return;
    // Cleared before the unselect action, so that a release of the same button from within it
    // returns at once.
    button.pressed = false;
    Draw_menu_button_state(id, false);
    button.unselect();
}

void Draw_menu_button_state(Menu_button_id id, bool pressed)
{
    const Menu_button& button = Buttons_Pool[id];
    // A button without a frame has no pressed look; its `pressed` flag is still kept by the
    // callers.
    if (button.shape == Button_shape::No_frame) return;

    Bar_images& images = Images_of_bar(Bar_of(id));
    const Const_block_view face = Face_of(button, images, pressed);
    const Block_view place = images.working.view().part(button.box);
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            // Copies only the pixels of the button's own shape, or a triangle would overwrite its
            // twin's half of the square.
            if (Covers(button, {x, y})) place.at(x, y) = face.at(x, y);
        }
    }
    // Comes after the face, which would cover the brush. With an icon set, the icon stands for the
    // brush instead.
    if (id == Menu_button_id::Paintbrush && button.icon == Menu_icon::None) Stamp_paintbrush_on_bar(images.working);
    Show_bar_area(Bar_of(id), button.box);
}

void Set_button_icon(Menu_button_id id, Menu_icon icon)
{
    Buttons_Pool[id].icon = icon;
    if (const auto twin = Twin_of(id)) Buttons_Pool[*twin].icon = icon;
}

void Refresh_paintbrush_button_icon()
{
    // Any other shape keeps no icon, which makes the drawing below stamp the brush itself on the
    // button.
    Menu_icon icon = Menu_icon::None;
    if (Paintbrush_shape == Paintbrush_kind::Color_brush) icon = Menu_icon::Color_brush;
    if (Paintbrush_shape == Paintbrush_kind::Mono_brush) icon = Menu_icon::Mono_brush;
    Set_button_icon(Menu_button_id::Paintbrush, icon);
    Draw_menu_button_state(Menu_button_id::Paintbrush, false);
}

bool Magnifier_is_in_use()
{
    return Main_magnifier_mode || Current_operation == Operation_id::Place_magnifier;
}

void Refresh_magnifier_button()
{
    const bool in_use = Magnifier_is_in_use();
    // Sets the flag directly rather than through `Release_menu_button`, which would run the
    // unselect action.
    Buttons_Pool[Menu_button_id::Magnifier].pressed = in_use;
    Draw_menu_button_state(Menu_button_id::Magnifier, in_use);
}
