/*
 * Runs the window that sets the airbrush's size, delay, mode and flow for each colour.
 * Spray_window copies the global settings into its members when it is made, its controls change
 * those copies, and apply() writes them back on confirmation. A flow of 0 means that a colour is
 * not tagged. Code that changes the flows or the current colour ends with show_flows(), which
 * brings the palette grid, the scroller and the printed number into line.
 */
#include "menus/airbrush_window.h"

#include "core/picture/pictures.h"
#include "core/text.h"
#include "draw/airbrush.h"
#include "menus/dialog.h"
#include "screen/menu/buttons.h"
#include "screen/menu_colors.h"
#include "screen/operation_state.h"
#include "screen/window/color_pick.h"

#include <algorithm>

namespace {

// The scroller has one position for each flow from 0 to this.
constexpr int Max_flow = 49;

/// The flow that a colour gets when it is first tagged. Cancel does not take it back.
int Initial_flow = 1;

/// A button that changes the flow of every colour that has one. None ends at 0 or above `Max_flow`.
struct Flow_button {
    int y;
    const char* label;
    Key_code shortcut;
    int (*change)(int flow);
};

// Results may leave the range here, as change_flows() clamps them.
constexpr Flow_button Flow_buttons[] = {
    {62, "+1", SDLK_KP_PLUS, [](int flow) { return flow + 1; }},
    {79, "-1", SDLK_KP_MINUS, [](int flow) { return flow - 1; }},
    {96, "x2", SDLK_KP_MULTIPLY, [](int flow) { return flow * 2; }},
    {113, "\3672", SDLK_KP_ENTER, [](int flow) { return flow / 2; }},  // The division sign and a 2.
};

/// Edits a copy of the settings, so that Cancel has nothing to undo.
class Spray_window {
public:
    void run()
    {
        build();
        Run_dialog({.help = {Menu_button_id::Airbrush},
                    .own_shortcut = Button_shortcut(Menu_button_id::Airbrush, Right_button),
                    .handler = [this](int control) { choose_color(control); },
                    .on_confirm = [this] { apply(); }});
    }

private:
    void build();
    void show_mode() const;
    void show_flows() const;
    void change_flows(int (*change)(int flow));
    void choose_color(int control);
    void apply() const;

    // These initial values are read when the window object is made, so each opening starts from
    // the settings in force.
    bool mono_ = Airbrush_mode;
    int size_ = Airbrush_size;
    int delay_ = Airbrush_delay;
    int mono_flow_ = Airbrush_mono_flow;
    std::array<std::uint8_t, Color_count> flows_ = Airbrush_multi_flow;
    Color current_ = Fore_color;  ///< The colour whose flow the scroller shows, the strongest at its top.

    Window_scroller* scroller_ = nullptr;
    const Window_palette_grid* grid_ = nullptr;
};

void Spray_window::build()
{
    Open_titled_window({226, 170}, "Spray");
    Add_cancel_button({110, 148, 51, 14});
    Add_ok_button({166, 148, 51, 14});

    Window_draw_double_frame({173, 56, 45, 86});
    scroller_ = &Window_add_vertical_scroller({178, 62}, 74, Max_flow + 1, 1, 0);
    scroller_->action = [this] {
        // The scroller counts downwards: position 0 is flow 49, position 9 is flow 40, and
        // position 49 is flow 0, which untags the colour.
        flows_[current_] = static_cast<std::uint8_t>(Max_flow - scroller_->position);
        show_flows();
    };
    grid_ = &Window_add_palette_grid({7, 56});

    Window_add_button({8, 148, 83, 14}, "Mode:     ", 0, SDLK_TAB).action = [this] {
        mono_ = !mono_;
        show_mode();
    };
    for (const Flow_button& button : Flow_buttons) {
        // Copies the function pointer, since the action runs long after this loop has ended.
        const auto action = [this, change = button.change] { change_flows(change); };
        Window_add_button({194, button.y, 19, 14}, button.label, 0, button.shortcut).action = action;
    }
    Window_add_button({8, 37, 43, 14}, "Clear", 1, 'c').action = [this] {
        flows_.fill(0);
        show_flows();
    };

    Window_draw_double_frame({137, 19, 81, 33});
    Window_print_label({142, 25}, "Size:");
    Add_number_field({186, 23}, 3, size_, 1, 256);
    Window_print_label({142, 39}, "Delay:");
    Add_number_field({194, 37}, 2, delay_, 0, 99);
    Window_print_label({27, 24}, "Mono-Flow:");
    Add_number_field({111, 22}, 2, mono_flow_, 1, 99);
    Window_print_label({67, 40}, "Init:");
    Add_number_field({111, 38}, 2, Initial_flow, 1, Max_flow);

    // These come last, as show_flows() moves the scroller and so needs scroller_ to be set.
    show_mode();
    show_flows();
}

void Spray_window::show_mode() const
{
    // Both words take five characters, so each wholly covers the other in the gap left in the
    // button's label.
    Window_print({50, 151}, mono_ ? " Mono" : "Multi");
}

void Spray_window::show_flows() const
{
    for (const Color color : Identity_table()) Paint_color_tag_cell(color, flows_[color] != 0 ? MC_Black : MC_Light);
    // Painted after the loop, which would otherwise cover the mark of the current colour.
    Paint_color_tag_cell(current_, MC_White);
    Window_move_scroller(*scroller_, Max_flow - flows_[current_]);
    Window_print({196, 130}, Format("%2d", flows_[current_]));
}

void Spray_window::change_flows(int (*change)(int flow))
{
    for (std::uint8_t& flow : flows_) {
        // Untagged colours stay untagged, and a tagged one cannot drop out: halving 1 gives 0,
        // which is raised to 1, while doubling 30 gives 60, which is cut to 49.
        if (flow != 0) flow = static_cast<std::uint8_t>(std::clamp(change(flow), 1, Max_flow));
    }
    show_flows();
}

void Spray_window::choose_color(int control)
{
    const std::optional<Picked_color> picked = Color_pointed_out(control, *grid_);
    if (!picked) return;

    // Either button makes the colour current. The right one also untags it; the left one gives it
    // the initial flow only if it had none, so that choosing a tagged colour keeps its flow.
    current_ = picked->color;
    std::uint8_t& flow = flows_[current_];
    if (picked->button == Right_button) {
        flow = 0;
    } else if (flow == 0) {
        flow = static_cast<std::uint8_t>(Initial_flow);
    }
    show_flows();
}

void Spray_window::apply() const
{
    Airbrush_mode = mono_;
    Airbrush_size = size_;
    Airbrush_delay = delay_;
    Airbrush_mono_flow = mono_flow_;
    Airbrush_multi_flow = flows_;
}

}  // namespace

void Button_Airbrush_menu()
{
    Spray_window().run();
    // Done after Cancel as well as after OK. The press is left out when the airbrush is already
    // the current tool.
    if (Current_operation != Operation_id::Airbrush) Press_menu_button(Menu_button_id::Airbrush, Left_button);
}
