/*
 * Lets the user point out a colour while windows are open, on the uncovered picture or in a
 * palette grid and around its window. One polling loop follows the pointer and reports the colour
 * beneath it in the status bar; the other asks a callback whether to accept a press. Scoped
 * objects change the cursor, menu and magnifier state and put it back on every way out. Both loops
 * return with the button still down, so the caller must deal with the rest of that press.
 */
#include "screen/window/color_pick.h"

#include "core/picture/pictures.h"
#include "core/scoped.h"
#include "core/text.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/status_bar.h"
#include "screen/picture_area.h"
#include "screen/view.h"
#include "screen/window/events.h"
#include "screen/window/window.h"

namespace {

Color Color_under_mouse()
{
    // Keeps the pixel that is read from being one of the cursor's own.
    const Cursor_lifted lifted;
    return Read_pixel(Mouse_X, Mouse_Y);
}

/// Runs `draw` with the menu where it lay before the first window opened.
void Draw_on_main_screen(auto&& draw)
{
    const Cursor_lifted lifted;
    const Scoped_value menu_y(Menu_Y, Menu_Y_before_window);
    const Scoped_value menu_is_visible(Menu_is_visible, Menu_is_visible_before_window);
    draw();
}

void Show_color_in_status_bar(Color color)
{
    constexpr int column = 7;  // After "Color #".
    const std::string number = std::to_string(color);
    const int digits = static_cast<int>(number.size());
    const Rgb rgb = Main_palette[color];
    std::string text = number + Format("   (%d,%d,%d)", rgb.red, rgb.green, rgb.blue);
    // The padding wipes the tail of a longer text, as when 255 gives way to 7.
    text.resize(Status_text_columns - digits, ' ');

    Draw_on_main_screen([&] {
        if (!Menu_is_visible) return;
        Print_in_status_bar(text, column);
        // The swatch takes the middle one of the three spaces after the number: 42 fills columns 7
        // and 8, so it lands on 10.
        Block(Status_line_area(column + digits + 1, 1), color);
    });
}

std::optional<Picked_color> Wait_for_click_on_screen()
{
    const Cursor_shown shown;
    // Both start empty, so the first pass shows a colour even if the pointer never moves.
    std::optional<Point> position;
    std::optional<Color> color;
    while (true) {
        Poll_input();
        if (position != Mouse_position()) {
            position = Mouse_position();
            const Color found = Color_under_mouse();
            if (std::exchange(color, found) != found) Show_color_in_status_bar(found);
        }
        if (Mouse_K != No_button) return Picked_color{Color_under_mouse(), Mouse_K};
        if (Key == Platform_cancel_key) return std::nullopt;
    }
}

}  // namespace

std::optional<Picked_color> Window_pick_color_on_picture()
{
    const Cursor_lifted lifted;
    const Scoped_value shape(Cursor_shape, Cursor_kind::Picking);
    const Scoped_value cursor_hidden(Cursor_hidden, false);
    const Scoped_value paintbrush_hidden(Paintbrush_hidden, true);

    // All faces are saved before anything is painted over, so overlapping windows hold the same
    // pixels and come back right in whatever order they are restored.
    std::vector<Saved_screen> faces;
    for (const Window_record& window : Window_stack) faces.push_back(Save_background(window.screen_area()));
    Draw_on_main_screen([] {
        Redraw_picture_area();
        Draw_menu();
        if (Menu_is_visible) Print_in_status_bar(Menu_tooltip[Menu_button_id::Choose_color], 0);
    });

    const std::optional<Picked_color> picked = Wait_for_click_on_screen();
    // Otherwise the dialog would go on to handle the cancel key that ended the pick.
    Key = No_key;
    for (const Saved_screen& face : faces) Restore_saved_background(face);
    return picked;
}

bool Window_wait_for_pick(const std::function<bool()>& take)
{
    const Cursor_lifted lifted;
    const Scoped_value shape(Cursor_shape, Cursor_kind::Drawing);
    const Scoped_value cursor_hidden(Cursor_hidden, false);
    const Scoped_value magnifier(Main_magnifier_mode, false);
    const Cursor_shown shown;

    while (true) {
        Poll_input();
        // `take` runs again at each poll while the button is held, so dragging from a refused
        // place to a good one works.
        if (Mouse_K == Left_button && take()) return true;
        if (Mouse_K == Right_button || Key == Platform_cancel_key) {
            Key = No_key;
            return false;
        }
    }
}

std::optional<Color> Window_pick_palette_color(const Window_palette_grid& grid)
{
    // A refused press leaves this empty, so a cancelled wait returns nothing without a check of
    // its result.
    std::optional<Color> color;
    Window_wait_for_pick([&] {
        const bool in_window = Top_window().screen_area().contains(Mouse_position());
        color = in_window ? Palette_grid_color_at(grid, Mouse_in_window()) : Color_under_mouse();
        return color.has_value();
    });
    return color;
}

bool Is_color_pick_key(Key_code key)
{
    return key == SDLK_COMMA || key == SDLK_BACKQUOTE;
}

std::optional<Picked_color> Color_pointed_out(int control, const Window_palette_grid& grid)
{
    const Window_record& window = Top_window();
    if (window.pointer_changed) {
        if (control == grid.number) return Picked_color{static_cast<Color>(window.result_value), Mouse_K};
        if (control == Outside_window) return Picked_color{Color_under_mouse(), Mouse_K};
    }
    // With a button already down, the wait for a click would end on its first pass.
    if (Mouse_K != No_button || !Is_color_pick_key(Key)) return std::nullopt;

    const std::optional<Picked_color> picked = Window_pick_color_on_picture();
    Ignore_rest_of_press();
    return picked;
}
