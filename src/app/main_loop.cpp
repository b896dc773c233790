#include "app/main_loop.h"

#include "app/shortcut_table.h"
#include "core/error.h"
#include "core/input/shortcuts.h"
#include "core/picture/compositing.h"
#include "core/settings/config.h"
#include "core/settings/effect_settings.h"
#include "draw/operation.h"
#include "screen/cursor.h"
#include "screen/display/screen.h"
#include "screen/input.h"
#include "screen/menu/bars.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu/separator.h"
#include "screen/menu/status_bar.h"
#include "screen/operation_state.h"
#include "screen/window/message_boxes.h"
#include "screen/window/window.h"

#include <optional>
#include <utility>

namespace {

constexpr int Idle_pass_delay = 10;

constexpr auto Between_buttons = static_cast<Menu_button_id>(-1);

bool Gesture_is_under_way()
{
    return Operation_stack_size > 0;
}

void Apply_pending_resize()
{
    // A new layout would wipe the previews of a gesture, and might put the menu under its held button.
    if (Gesture_is_under_way()) return;

    const Size size{std::exchange(Resize_width, 0), std::exchange(Resize_height, 0)};
    if (size == Size{}) return;

    const Cursor_lifted lifted;
    // A size that is refused leaves the old screen, which may have been opened again and needs drawing all the same.
    static_cast<void>(Apply_screen_mode(size, false, Pixel_ratio));
    Draw_new_screen();
}

void Answer_quit_request()
{
    if (!Quit_is_required || Gesture_is_under_way()) return;
    Quit_is_required = false;
    Buttons_Pool[Menu_button_id::Quit].left.run();
}

void Run_current_operation()
{
    const Operation_entry entry = Current_operation_entry(Mouse_K);
    if (entry.hide_cursor) Erase_mouse_cursor();
    entry.handler();
    if (entry.hide_cursor) Draw_mouse_cursor();
}

/// Remembers the previous pass, so that a pass in which nothing changed draws nothing.
class Main_loop {
public:
    void run_pass()
    {
        Apply_pending_resize();
        if (Poll_input(Idle_pass_delay)) run_shortcuts();
        Answer_quit_request();

        // A button's action may leave the pointer over the picture.
        if (Mouse_is_in_menu()) serve_menu();
        if (Mouse_is_in_menu()) {
            cursor_in_menu_previous_ = true;
        } else {
            serve_picture();
        }
        previous_pointer_ = Mouse_position();
        previous_first_color_ = First_color_in_palette;
    }

private:
    bool pointer_moved() const { return Mouse_position() != previous_pointer_; }

    /// Every shortcut that has the key acts. A key that none has is left for the tool.
    void run_shortcuts()
    {
        if (Gesture_is_under_way() && !Allow_color_change_during_operation) Key = No_key;
        const Key_code key = Key;
        if (key == No_key) return;

        bool used = false;
        bool effects_changed = false;
        for (auto id = Shortcut_id::Next_fore_color; id <= Shortcut_id::Toggle_color_cycling; id = id + 1) {
            if (!Key_matches_shortcut(key, id) || (Gesture_is_under_way() && !Acts_during_gesture(id))) continue;
            Run_special_shortcut(id);
            used = true;
            effects_changed |= Is_effect_shortcut(id);
        }
        if (!Gesture_is_under_way()) used |= press_buttons_of(key);

        if (effects_changed) {
            const Cursor_lifted lifted;
            Draw_menu_button_state(Menu_button_id::Effects, Any_effect_is_on());
        }
        if (used) Key = No_key;
    }

    bool press_buttons_of(Key_code key)
    {
        bool pressed = false;
        for (const Menu_button_id button : All_menu_buttons) {
            for (const Mouse_button side : {Left_button, Right_button}) {
                if (!Key_matches_shortcut(key, Button_shortcut(button, side))) continue;
                press(button, side);
                pressed = true;
                break;
            }
        }
        return pressed;
    }

    void press(Menu_button_id button, int side)
    {
        Press_menu_button(button, side);
        previous_button_ = Between_buttons;
    }

    void serve_menu()
    {
        Cursor_in_menu = true;
        const Menu_button_id button = Menu_button_at_mouse().value_or(Between_buttons);
        show_tooltip(button);
        previous_button_ = button;

        if (Mouse_K == No_button) return;
        if (Mouse_Y < Menu_Y) {
            Drag_magnifier_separator();
        } else if (button != Between_buttons) {
            press(button, Mouse_K);
        }
    }

    void show_tooltip(Menu_button_id button) const
    {
        const bool same_button = button == previous_button_ && cursor_in_menu_previous_;
        if (button != Menu_button_id::Choose_color) {
            if (same_button || !Menu_is_visible) return;
            const Cursor_lifted lifted;
            return button == Between_buttons ? Clear_status_text() : Print_in_status_bar(Menu_tooltip[button], 0);
        }

        if (same_button && !pointer_moved() && First_color_in_palette == previous_first_color_) return;
        const std::optional<Color> color = Palette_color_under_mouse();
        if (!color && !pointer_moved()) return;
        const Cursor_lifted lifted;
        return color ? Show_palette_color_tooltip(*color) : Clear_status_text();
    }

    void serve_picture()
    {
        Cursor_in_menu = false;
        const bool left_menu = cursor_in_menu_previous_ && (pointer_moved() || Key != No_key || Mouse_K != No_button);
        if (Menu_is_visible && (left_menu || Current_operation != previous_tool_)) {
            cursor_in_menu_previous_ = false;
            const Cursor_lifted lifted;
            Print_coordinate_labels();
        }
        Run_current_operation();
        previous_tool_ = Current_operation;
    }

    Menu_button_id previous_button_ = Between_buttons;  ///< Also after a press, which may have used the status bar.
    bool cursor_in_menu_previous_ = false;  ///< Until the labels of the coordinates have replaced the tooltip.
    Operation_id previous_tool_ = Current_operation;  ///< Its text may still be in the status bar.
    Point previous_pointer_;
    Color previous_first_color_ = 0;
};

/// Clears up after an action that ran out of memory where nothing expected it, so that the user can go on and save.
/// Whatever it did to the picture stays, behind the undo step that it took first.
void Abandon_action()
{
    Close_all_windows();
    Erase_mouse_cursor();
    Begin_operation(Current_operation);
    Paintbrush_hidden = false;
    for (const Menu_button_id id : All_menu_buttons) {
        if (Buttons_Pool[id].family == Button_family::One_shot) Release_menu_button(id);
    }
    Buttons_Pool[Menu_button_id::Effects].pressed = Any_effect_is_on();
    Rebuild_main_visible_image();
    Draw_mouse_cursor();

    // What follows needs memory itself, and may break off.
    const Cursor_lifted lifted;
    Redraw_in_main_palette();
    Finish_modification();
}

void Survive_lack_of_memory()
{
    if (Fits_in_memory(Abandon_action) && Fits_in_memory(Warn_not_enough_memory)) return;

    // Even the warning was too much, and a part of it may be open.
    static_cast<void>(Fits_in_memory(Abandon_action));
    Report_error();
}

}  // namespace

void Run_main_loop()
{
    Main_loop loop;
    while (!Quitting) {
        if (!Fits_in_memory([&] { loop.run_pass(); })) Survive_lack_of_memory();
    }
}
