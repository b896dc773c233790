#pragma once

#include "core/enum_array.h"
#include "core/geometry.h"
#include "core/input/menu_button_id.h"
#include "screen/skin.h"

#include <optional>
#include <string_view>

/// Two triangles, the upper-left one first, share a square of the bar.
enum class Button_shape { No_frame, Rectangle, Upper_left_triangle, Lower_right_triangle };

/// Decides which other buttons a press releases.
enum class Button_family {
    Tool,          ///< One is pressed at a time.
    Interruption,  ///< Borrows the pointer from the current tool, which stays pressed.
    One_shot,      ///< Released by its own action.
    Toolbars,      ///< Releases nothing.
    Effects,       ///< Shown pressed while any effect is on.
};

inline void Do_nothing() {}

/// What a click with one of the two mouse buttons does.
struct Button_action {
    void (*run)() = Do_nothing;
    bool instantaneous = false;  ///< It runs on the press, without waiting for the release.
};

struct Menu_button {
    Rect box;  ///< In menu units, inside its bar.
    Button_shape shape = Button_shape::Rectangle;
    Button_family family = Button_family::One_shot;
    Button_action left;
    Button_action right;
    void (*unselect)() = Do_nothing;  ///< Runs when the button is released.
    bool pressed = false;
    Menu_icon icon = Menu_icon::None;
};

/// Filled at start-up.
extern Enum_array<Menu_button_id, Menu_button, Menu_button_count> Buttons_Pool;

/// What the status bar says about each button, padded with blanks to cover the text before it.
extern const Enum_array<Menu_button_id, std::string_view, Menu_button_count> Menu_tooltip;

std::optional<Menu_button_id> Menu_button_at_mouse();

/// Releases the buttons that this one excludes, draws it pressed and runs its action, which may be a whole dialog.
/// Any `side` but `Left_button` is the right one. The cursor is on screen before and after, and during the action.
void Press_menu_button(Menu_button_id id, int side);

/// When the button is pressed, draws it raised and runs its unselect action. The caller has erased the cursor.
void Release_menu_button(Menu_button_id id);

/// Only draws: what `Menu_button::pressed` says is left as it is.
void Draw_menu_button_state(Menu_button_id id, bool pressed);

/// The two triangles of a square get the icon together. Nothing is drawn.
void Set_button_icon(Menu_button_id id, Menu_icon icon);

/// Redraws the paintbrush button to show the current paintbrush.
void Refresh_paintbrush_button_icon();

/// Whether the magnifier is on, or is being placed.
bool Magnifier_is_in_use();

/// Presses or raises the magnifier's button to agree with that, and runs no action.
void Refresh_magnifier_button();
