/*
 * Edits the palette layout and the RGB scale on local copies, which reach the configuration only
 * when the dialog is confirmed. Each of the three numbers lives in a gauge that keeps a scroller
 * and a printed value in step. The two buttons at the top confirm the dialog as well, but first
 * note which window comes next; that one starts after this dialog has ended and its menu button is
 * released.
 */
#include "menus/palette/options_window.h"

#include "core/arithmetic.h"
#include "core/color/levels.h"
#include "core/picture/pictures.h"
#include "core/settings/config.h"
#include "core/text.h"
#include "menus/dialog.h"
#include "menus/effects/color_tag_window.h"
#include "menus/effects/shade_window.h"
#include "screen/cursor.h"
#include "screen/menu/buttons.h"
#include "screen/menu/palette_strip.h"
#include "screen/menu_colors.h"

#include <algorithm>

namespace {

/// A number from 2 up, on a scroller that has the maximum at its top. A stored 1 stays until the scroller is moved.
class Gauge {
public:
    Gauge(int value, int maximum, Point text_at) : value_(value), maximum_(maximum), text_at_(text_at) {}

    void add(Point at, int length)
    {
        // Position 0 stands for the maximum, so the positions run against the values: with a
        // maximum of 256 there are 255 positions, and the value 2 is at 254.
        scroller_ = &Window_add_vertical_scroller(at, length, maximum_ - Minimum + 1, 1, maximum_ - value_);
        // The scroller keeps a pointer to this gauge, which therefore has to stay in place while
        // the window is open.
        scroller_->action = [this] { set(maximum_ - scroller_->position); };
        print();
    }

    void set(int value)
    {
        // The buttons for doubling and halving rely on this clamp to stay in range. `add` has to
        // come first, as it provides the scroller.
        value_ = std::clamp(value, Minimum, maximum_);
        Window_move_scroller(*scroller_, maximum_ - value_);
        print();
    }

    int value() const { return value_; }

private:
    static constexpr int Minimum = 2;

    void print() const { Window_print(text_at_, Format("%3d", value_)); }

    int value_;
    int maximum_;
    Point text_at_;
    Window_scroller* scroller_ = nullptr;
};

void Change_RGB_levels(int levels)
{
    if (levels == Current_RGB_levels()) return;
    Choose_RGB_levels(levels);
    Show_palette(Main_palette);
}

}  // namespace

void Button_Secondary_palette()
{
    Gauge columns(Config.Palette_cells_X, 256, {38, 89});
    Gauge lines(Config.Palette_cells_Y, 16, {94, 89});
    Gauge levels(Current_RGB_levels(), Max_RGB_levels, {157, 78});
    bool vertical = Config.Palette_vertical;

    std::function<void()> next_window;
    const auto leading_to = [&](auto window) {
        // `window` is copied because this parameter is gone when the button is clicked, while
        // `next_window` outlives the dialog.
        return [&next_window, window] {
            next_window = window;
            End_dialog(Dialog_answer::Confirmed);
        };
    };

    const Cursor_lifted lifted;
    Open_titled_window({200, 146}, "Palettes");
    Window_add_button({10, 20, 180, 14}, "Colors for best match", 12, 'b').action =
        leading_to(Open_exclude_colors_menu);
    Window_add_button({10, 37, 180, 14}, "User's color series", 14, 's').action = leading_to(Run_shade_window);
    Add_ok_button({139, 126, 53, 14});
    Add_cancel_button({80, 126, 53, 14});

    Window_draw_double_frame({10, 55, 122, 66});
    Window_print_label({18, 59}, "Palette layout");
    Window_print_label({35, 77}, "Cols");
    columns.add({19, 72}, 29);
    Window_print_label({84, 77}, "Lines");
    lines.add({70, 72}, 29);
    Window_print_label({157, 58}, "RGB");
    Window_print_label({152, 68}, "Scale");
    levels.add({137, 58}, 60);
    Window_print_label({51, 108}, "Vertical");
    Add_check_box({35, 106, 13, 11}, vertical, Unused_key);
    Window_add_button({152, 88, 18, 14}, "x2", 1, 'x').action = [&] { levels.set(levels.value() * 2); };
    // The division sign and a 2.
    Window_add_button({172, 88, 18, 14}, "\3672", 0, 'w').action = [&] {
        // Rounding up takes 5 to 3 and 3 to 2; from 2 the result is 1, which `set` brings back to
        // 2.
        levels.set(Divide_rounding_up(levels.value(), 2));
    };

    const auto apply = [&] {
        Change_RGB_levels(levels.value());
        Config.Palette_cells_X = columns.value();
        Config.Palette_cells_Y = lines.value();
        Config.Palette_vertical = vertical;
        // Comes after the three assignments, so that the layout is applied with the new values in
        // place.
        Apply_palette_layout();
    };
    Run_dialog({.help = {Menu_button_id::Palette_editor, "PALETTE OPTIONS"},
                .own_shortcut = Button_shortcut(Menu_button_id::Palette_editor, Right_button),
                .on_confirm = apply});
    Release_menu_button(Menu_button_id::Palette_editor);
    if (next_window) next_window();
}
