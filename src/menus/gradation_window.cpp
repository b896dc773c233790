/*
 * Runs the window that edits the main picture's gradient ranges. Each control writes straight into
 * the range that `Current_gradient` selects, and `show_range` then sets the other controls and the
 * preview from it. Since the edits are made in place, `Button_Gradients` copies the whole table
 * and the current index beforehand and puts them back unless the user confirms. Colour cycling is
 * forced on while the window is open, and the user's own switch is kept aside in `cycling_` until
 * it closes.
 */
#include "menus/gradation_window.h"

#include "core/input/shortcuts.h"
#include "core/picture/pictures.h"
#include "core/text.h"
#include "draw/gradients.h"
#include "menus/dialog.h"
#include "menus/selection.h"
#include "screen/color_cycling.h"
#include "screen/cursor.h"
#include "screen/display/backend.h"
#include "screen/gui_text.h"
#include "screen/input.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/window/color_pick.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr int Max_mix = 255;
constexpr int Max_speed = 105;

/// For each technique, the even and the odd rows of its icon; '#' is black.
constexpr std::string_view Technique_icons[][2]{
    {"######.....", "######....."},
    {"####.#.#...", "###.#.#...."},
    {"##.#.#.....", "#####.#.#.."},
};
constexpr int Technique_count = std::size(Technique_icons);

void Draw_gradient_technique_icon(Point button, Gradient_technique technique)
{
    constexpr Size size{11, 10};
    for (int y = 0; y < size.height; ++y) {
        // The remainder keeps the index within the icons there are, and `y % 2` alternates the two
        // row patterns down the ten rows.
        const std::string_view row = Technique_icons[Number_of(technique) % Technique_count][y % 2];
        for (int x = 0; x < size.width; ++x) {
            Window_put_cell(button + Point{2 + x, 2 + y}, row[x] == '#' ? MC_Black : MC_White);
        }
    }
}

/// In screen pixels, so that the dithering and the mix look as they will in the picture.
void Draw_gradient_preview(Rect area, int range)
{
    // Has to come before the loop: `Gradient_color` is not told the range, so it depends on the
    // data loaded here.
    Load_gradient_data(range);
    const Rect bar = Window_to_screen(area);
    for (int y = bar.y; y <= bar.bottom(); ++y) {
        for (int x = bar.x; x <= bar.right(); ++x) Pixel(x, y, Gradient_color(x - bar.x, bar.width, {x, y}));
    }
    Update_window_area(area);
}

Gradient_range& Current_range()
{
    // Looked up at each call, so it follows `Current_gradient`. A reference kept from before a
    // change of range still means the old one.
    return (*Main_page().gradients)[Current_gradient];
}

/// The colours cycle only until the speed scroller is let go.
void Stop_cycling_on_release()
{
    if (Mouse_K == No_button) Suspend_color_cycling();
}

/// Edits the picture's ranges in place, where the preview and the colour cycling read them.
class Gradation_window {
public:
    /// Tells whether the user confirmed.
    bool run();

private:
    void build();
    void show_range() const;
    void show_speed() const;
    void show_cycling() const;
    void toggle_cycling();
    void choose_range(int range) const;
    void choose_colors(int control);
    void answer_key();

    // The switch as the user sees it. `Cycling_mode` cannot serve for this, as it is forced on
    // while the window is open.
    bool cycling_ = Cycling_mode;
    Selection colors_{Current_range().inverse ? Current_range().last : Current_range().first};

    const Window_palette_grid* grid_ = nullptr;
    Window_scroller* range_scroller_ = nullptr;
    Window_scroller* mix_scroller_ = nullptr;
    Window_scroller* speed_scroller_ = nullptr;
};

bool Gradation_window::run()
{
    build();
    Cycling_mode = true;  // So that a new speed can be seen.
    const auto handler = [this](int control) {
        choose_colors(control);
        // Keys and the wheel wait until no mouse button is held, so the range cannot change in the
        // middle of a drag over the colours.
        if (Mouse_K == No_button) answer_key();
    };
    const bool confirmed =
        Run_dialog({.help = {Menu_button_id::Gradient_rectangle},
                    .own_shortcut = Button_shortcut(Menu_button_id::Gradient_rectangle, Right_button),
                    .handler = handler,
                    .on_idle = Stop_cycling_on_release});
    // Done on Cancel as well, since `Cycling_mode` would otherwise stay forced on.
    Cycling_mode = cycling_;
    return confirmed;
}

void Gradation_window::build()
{
    Open_titled_window({235, 146}, "Gradation menu");
    grid_ = &Window_add_palette_grid({48, 19});

    range_scroller_ = &Window_add_vertical_scroller({218, 20}, 75, Gradient_range_count, 1, 0);
    range_scroller_->action = [this] { choose_range(range_scroller_->position); };

    Window_print_label({5, 58}, "MIX");
    mix_scroller_ = &Window_add_vertical_scroller({31, 20}, 84, Max_mix + 1, 1, 0);
    mix_scroller_->action = [this] {
        Current_range().mix = mix_scroller_->position;
        show_range();
    };
    Window_add_button({8, 20, 15, 14}, "", 0, SDLK_TAB).action = [this] {
        // Only the direction is turned round; `first` and `last` keep their values.
        Current_range().inverse = !Current_range().inverse;
        show_range();
    };
    Window_add_button({8, 90, 15, 14}, "", 0, Shift_modifier | SDLK_TAB).action = [this] {
        Gradient_technique& technique = Current_range().technique;
        // Steps through the techniques and wraps round: after number 2 comes (2 + 1) % 3 = 0.
        technique = static_cast<Gradient_technique>((Number_of(technique) + 1) % Technique_count);
        show_range();
    };
    Add_ok_button({178, 128, 51, 14});
    Add_cancel_button({123, 128, 51, 14});

    speed_scroller_ = &Window_add_horizontal_scroller({99, 111}, 130, Max_speed + 1, 1, 0);
    speed_scroller_->action = [this] {
        // The scroller goes no higher than 105, so the speed fits into eight bits.
        Current_range().speed = static_cast<std::uint8_t>(speed_scroller_->position);
        show_speed();
        Allow_colorcycling = true;
    };
    Window_add_button({8, 109, 62, 14}, "").action = [this] { toggle_cycling(); };
    Window_draw_sunken_frame({7, 127, 110, 16});

    show_cycling();
    // The scrollers were all made at position 0, and get their real positions here. This must come
    // last, because it uses every scroller pointer set above.
    show_range();
}

void Gradation_window::show_range() const
{
    const Gradient_range& range = Current_range();
    Window_move_scroller(*range_scroller_, Current_gradient);
    Window_print({215, 100}, Format("%2d", Current_gradient + 1));
    Window_mark_palette_range(range.first, range.last);
    Window_move_scroller(*mix_scroller_, range.mix);
    Window_draw_font_glyph({12, 23}, range.inverse ? Left_arrow_glyph : Right_arrow_glyph, MC_Black, MC_Light);
    Draw_gradient_technique_icon({8, 90}, range.technique);
    // Has to precede `show_speed`, which prints the position of the scroller and not the speed in
    // the range.
    Window_move_scroller(*speed_scroller_, range.speed);
    show_speed();
    Draw_gradient_preview({8, 128, 108, 14}, Current_gradient);
}

void Gradation_window::show_speed() const
{
    Window_print({73, 113}, Format("%3d", speed_scroller_->position));
}

void Gradation_window::show_cycling() const
{
    Window_print({11, 112}, "Cycling", cycling_ ? MC_Black : MC_Dark, MC_Light);
}

void Gradation_window::toggle_cycling()
{
    cycling_ = !cycling_;
    show_cycling();
}

void Gradation_window::choose_range(int range) const
{
    // The wheel asks for the neighbouring range without looking at the ends: at range 0, wheel up
    // gives -1, which becomes 0 again.
    Current_gradient = std::clamp(range, 0, Gradient_range_count - 1);
    show_range();
}

void Gradation_window::choose_colors(int control)
{
    const std::optional<Picked_color> picked = Color_pointed_out(control, *grid_);
    if (!picked) return;

    if (!Top_window().dragging) {
        // A press starts a new selection with this one colour; dragging from there moves only its
        // end.
        colors_ = {picked->color};
    } else if (std::exchange(colors_.end, picked->color) == picked->color) {
        // The drag is still on the colour it had reached, so there is nothing to store or redraw.
        return;
    }
    Current_range().first = static_cast<Color>(colors_.first());
    Current_range().last = static_cast<Color>(colors_.last());
    show_range();
}

void Gradation_window::answer_key()
{
    if (Key == Wheel_up_key) {
        choose_range(Current_gradient - 1);
    } else if (Key == Wheel_down_key) {
        choose_range(Current_gradient + 1);
    } else if (Key_matches_shortcut(Key, Shortcut_id::Toggle_color_cycling)) {
        toggle_cycling();
    }
}

}  // namespace

void Button_Gradients()
{
    const Cursor_lifted lifted;
    // Copies the table itself and not the pointer to it, which would show the edited ranges.
    const Gradient_table ranges_before = *Main_page().gradients;
    const int range_before = Current_gradient;
    if (!Gradation_window().run()) {
        *Main_page().gradients = ranges_before;
        Current_gradient = range_before;
    }
    // If the gradient rectangle was the operation in use before the window opened, its button is
    // left as it is.
    if (Operation_before_interrupt != Operation_id::Gradient_rectangle)
        Release_menu_button(Menu_button_id::Gradient_rectangle);
}
