/*
 * Carries out the clicks on the button that hides the bars and on the palette of the tool bar.
 * Changes to a bar go through Set_menu_bar_visible, which lays out the screen again and redraws
 * it. Clicks on colours go through Follow_pointer_over_palette, which keeps control until the
 * button is let go. The state kept between calls is the pair of bars to bring back and the time of
 * the last click on a foreground colour.
 */
#include "menus/bar_buttons.h"

#include "core/clock.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "screen/cursor.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "screen/window/events.h"

#include <optional>
#include <string>
#include <utility>

namespace {

/// The bars that were shown when both were last hidden at once.
bool Layer_bar_was_shown = true;
// Written together with the flag above, just before both bars are hidden.
bool Tool_bar_was_shown = true;

// Empty until the first click, which therefore cannot count as a double one.
std::optional<Ticks> Last_fore_color_click;

void Set_menu_bar_visible(Menu_bar_id bar, bool visible)
{
    // Spares a full redraw when nothing changes, as when both bars are toggled and one is already
    // hidden.
    if (Menu_bar_visible[bar] == visible) return;
    Menu_bar_visible[bar] = visible;
    // The positions come first, since the steps below fit the views and the magnifier to the room
    // that the bars leave.
    Compute_menu_bar_positions();

    if (!visible) Scroll_views_to_fill_screen();
    Compute_magnifier_size();
    if (Main_magnifier_mode) Center_view_on_magnifier();
    Follow_view_change();
    Draw_menu();
    // With the magnifier off, a bar that appears does not call for a redraw of the picture area
    // here.
    if (!visible || Main_magnifier_mode) Redraw_picture_area();
}

Dropdown_choice Bar_choice(Menu_bar_id bar, const std::string& name)
{
    // An untitled space stands in for the tick, so that the names line up. The number is the bar's
    // own, which Button_Toggle_toolbar turns back into an identifier.
    return {Number_of(bar), (Menu_bar_visible[bar] ? Tick_glyph : ' ') + name};
}

/// Hands `select` each new colour that the pointer comes to, for as long as the button is held.
void Follow_pointer_over_palette(Mouse_button button, const Color& selected, void (*select)(Color))
{
    // The first pass comes before any polling, so the press itself selects a colour. A continue
    // still polls, which is what lets the loop see the button's release.
    for (; (Mouse_K & button) != 0; Poll_input()) {
        if (Menu_button_at_mouse() != Menu_button_id::Choose_color) continue;
        const std::optional<Color> color = Palette_color_under_mouse();
        // `selected` is a reference to the live colour, so resting on a cell selects it once
        // rather than on every pass.
        if (!color || *color == selected) continue;

        // Lasts for this pass only, so the cursor is back while the pointer moves on.
        const Cursor_lifted lifted;
        Show_palette_color_tooltip(*color);
        select(*color);
    }
}

void Scroll_with_button(Menu_button_id button, Palette_scroll scroll)
{
    const Cursor_lifted lifted;
    Scroll_menu_palette(scroll);
    Release_menu_button(button);
}

}  // namespace

void Button_Toggle_all_toolbars()
{
    const Cursor_lifted lifted;
    // One visible bar is enough to hide. With only the tool bar shown, the first press hides it
    // and the next brings back that bar alone.
    const bool hide = Menu_bar_visible[Menu_bar_id::Layers] || Menu_bar_visible[Menu_bar_id::Tools];
    if (hide) {
        Layer_bar_was_shown = Menu_bar_visible[Menu_bar_id::Layers];
        Tool_bar_was_shown = Menu_bar_visible[Menu_bar_id::Tools];
    }
    Set_menu_bar_visible(Menu_bar_id::Layers, !hide && Layer_bar_was_shown);
    Set_menu_bar_visible(Menu_bar_id::Tools, !hide && Tool_bar_was_shown);
    Release_menu_button(Menu_button_id::Hide);
}

void Button_Toggle_toolbar()
{
    Window_dropdown dropdown;
    dropdown.area = Buttons_Pool[Menu_button_id::Hide].box;
    dropdown.style = {.popup_width = 70, .opens_upward = true};
    dropdown.choices = {Bar_choice(Menu_bar_id::Tools, "Tools"), Bar_choice(Menu_bar_id::Layers, "Layers")};

    const Cursor_lifted lifted;
    if (const auto choice = Dropdown_run_popup(dropdown, Bar_area_on_screen(Menu_bar_id::Status, {}).origin())) {
        // When the popup is left without a choice, just the button is released.
        const auto bar = static_cast<Menu_bar_id>(*choice);
        Set_menu_bar_visible(bar, !Menu_bar_visible[bar]);
    }
    Release_menu_button(Menu_button_id::Hide);
}

void Button_Select_forecolor()
{
    // Stores the time of this click while fetching that of the one before, so each click is
    // measured against its predecessor.
    const std::optional<Ticks> previous_click = std::exchange(Last_fore_color_click, Current_ticks());
    const bool quick = previous_click && Ticks_since(*previous_click) < static_cast<Ticks>(Config.Double_click_speed);
    // The first click has already selected the cell's colour, so a second on the same cell finds
    // it current. A quick click on another colour selects that one instead.
    if (quick && Palette_color_under_mouse() == Fore_color) {
        Wait_mouse_release();  // The editor puts controls where the pointer is.
        Buttons_Pool[Menu_button_id::Palette_editor].left.run();
    } else {
        Follow_pointer_over_palette(Left_button, Fore_color, Select_fore_color);
    }
}

void Button_Select_backcolor()
{
    Follow_pointer_over_palette(Right_button, Back_color, Select_back_color);
}

void Button_Pal_left()
{
    Scroll_with_button(Menu_button_id::Palette_back, Palette_scroll::Back);
}

void Button_Pal_left_fast()
{
    Scroll_with_button(Menu_button_id::Palette_back, Palette_scroll::Page_back);
}

void Button_Pal_right()
{
    Scroll_with_button(Menu_button_id::Palette_forward, Palette_scroll::Forward);
}

void Button_Pal_right_fast()
{
    Scroll_with_button(Menu_button_id::Palette_forward, Palette_scroll::Page_forward);
}
