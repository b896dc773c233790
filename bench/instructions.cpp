#include "harness.h"

#include "core/paintbrush.h"
#include "core/picture/compositing.h"
#include "draw/brush.h"
#include "draw/effects.h"
#include "draw/fills.h"
#include "draw/operation.h"
#include "screen/cursor.h"
#include "support/simulated_machine.h"
#include "support/test_user.h"

#include <SDL_keysym.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

// Counts the instructions that the tools take at 320x240, since a handheld runs about 8 million in a frame.
// The program runs itself under callgrind. Every figure includes the main loop and the test driver.

namespace {

/// Painting a pixel allocates nothing: a pointer step paints thousands, and makes a few previews and buffers at most;
/// a fill of the view, whose list of runs to explore grows by doubling, stays near the logarithm of its 76800 pixels.
struct Allocations {
    const char* label;
    int target;
    int most = 0;
};
Allocations Allocations_in_a_fill{"Allocations in a flood fill of the view, at most", 24};
Allocations Allocations_in_a_step{"Allocations in a pointer step of any tool, at most", 4};

/// Has callgrind write a file whose trigger is the target, in millions, and the label.
void Count(Test_user& user, const std::string& label, int target, Allocations& tally, const Work& work)
{
    // Callgrind counts for each thread, so the requests have to come from the program's.
    const std::string request = std::to_string(target) + ' ' + label;
    std::thread::id program;
    int allocations = 0;
    user.run([&] {
        program = std::this_thread::get_id();
        Machine->refuses_allocation = [&] {
            if (std::this_thread::get_id() == program) ++allocations;
            return false;
        };
        CALLGRIND_ZERO_STATS;
    });
    work();
    user.run([&] {
        CALLGRIND_DUMP_STATS_AT(request.c_str());
        Machine->refuses_allocation = [] { return false; };
    });
    tally.most = std::max(tally.most, allocations);
}

void Choose_tool(Test_user& user, Operation_id tool)
{
    user.run([tool] {
        const Cursor_lifted lifted;
        Begin_operation(tool);
    });
}

void Count_flood_fills(Test_user& user)
{
    const struct {
        const char* label;
        void (*switch_effect)();
        int target;
    } fills[] = {
        {"Flood fill of the view", Switch_effects_off, 12},
        {"Flood fill of the view, smooth", Toggle_smooth_mode, 30},
        {"Flood fill of the view, transparency", Toggle_transparency_mode, 30},
    };

    const auto flood = [] {
        const Cursor_lifted lifted;
        Flood_fill_at_brush(Fore_color);
    };

    // Without the menu, the view is the whole screen.
    user.press(SDLK_F10).move_to({1, 1});
    for (const auto& fill : fills) {
        // Specks of a few colours, for the fill to go round and for the effects to mix.
        Fill_block(Current_layer(), 0);
        for (int i = 1; i < 400; ++i) Current_layer().at(i * 37 % 320, i * 13 % 240) = static_cast<Color>(1 + i % 7);
        Rebuild_main_visible_image();
        fill.switch_effect();
        Count(user, fill.label, fill.target, Allocations_in_a_fill, [&] { user.run(flood); });
    }
    Switch_effects_off();
    user.press(SDLK_F10);
}

/// A step of 8 pixels, late in a drag across most of the view. The airbrush has time for several bursts in it.
void Count_pointer_steps(Test_user& user)
{
    using enum Operation_id;
    enum Phase { First_drag, Hover_after_it, Second_drag };
    const struct {
        const char* label;
        Operation_id tool;
        Phase phase = First_drag;
        Mouse_button button = Left_button;
        Point anchor{160, 90};  // Where the last drag begins.
    } steps[] = {
        {"freehand", Continuous_freehand},
        {"discontinuous freehand", Discontinuous_freehand},
        {"dots", Dot_freehand},
        {"paintbrush preview", Dot_freehand, Hover_after_it},
        {"airbrush", Airbrush},
        {"line", Line},
        {"connected lines", Connected_lines},
        {"centred lines, preview", Centered_lines, Hover_after_it},
        {"centred lines, painting", Centered_lines, Second_drag},
        {"polygon", Polygon},
        {"polyform", Polyform},
        {"filled polygon", Filled_polygon},
        {"filled polyform", Filled_polyform},
        {"contour", Contour_fill},
        {"three-point curve", Three_point_curve, Second_drag},
        {"four-point curve", Four_point_curve, Second_drag},
        {"rectangle", Empty_rectangle},
        {"filled rectangle", Filled_rectangle},
        {"circle", Empty_circle},
        {"filled circle", Filled_circle},
        {"ellipse", Empty_ellipse},
        {"filled ellipse", Filled_ellipse},
        {"gradient rectangle", Gradient_rectangle},
        {"gradient vector", Gradient_rectangle, Second_drag},
        {"gradient circle", Gradient_circle},
        {"gradient ellipse", Gradient_ellipse},
        {"gradient light", Gradient_ellipse, Hover_after_it},
        {"scroll", Scroll},
        {"scroll of all layers", Scroll, First_drag, Right_button},
        {"brush grab", Grab_brush},
        {"lasso", Lasso},
        {"brush rotation", Rotate_brush},
        {"brush stretching", Stretch_brush},
        {"brush distortion, over 104x84", Distort_brush, Second_drag},
        {"brush distortion, over 244x154", Distort_brush, Second_drag, Left_button, {20, 20}},
        {"colour picker", Colorpicker},  // Last, since it makes the fore colour the transparent one.
    };

    for (const auto& step : steps) {
        Paintbrush_shape = Paintbrush_kind::Square;
        Resize_paintbrush_shape({16, 16});
        if (!Realloc_brush(Image_buffer({16, 16}, Fore_color))) return;
        Give_brush_the_main_palette();
        Choose_tool(user, step.tool);
        // A blank picture, since painting a pixel in the colour that it has is cheaper.
        Fill_block(Current_layer(), 0);
        Rebuild_main_visible_image();
        const Point start = step.tool == Distort_brush ? step.anchor - Point{8, 8} : Point{40, 20};
        if (step.phase != First_drag) user.drag(start, step.anchor);
        user.move_to(step.tool == Stretch_brush ? Point{0, 0} : step.anchor);
        if (step.phase != Hover_after_it) user.hold(step.button);
        user.move_to({240, 150});
        Count(user, std::string("Pointer step, ") + step.label, 2, Allocations_in_a_step, [&] {
            user.move_to({248, 158});
        });
        user.release(step.button);
        if (Operation_stack_size > 0) user.click({0, 0}, Right_button);
    }
}

void Report_dump(const std::string& path)
{
    constexpr std::string_view trigger = "desc: Trigger: Client Request: ";
    constexpr std::string_view totals = "totals: ";

    std::ifstream file(path);
    std::string request;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(trigger)) request = line.substr(trigger.size());
        if (!line.starts_with(totals)) continue;
        const double millions = std::stod(line.substr(totals.size())) / 1e6;
        Report(request.substr(request.find(' ') + 1), millions, std::stoi(request), " M instructions");
    }
}

}  // namespace

int main(int, char** arguments)
{
    if (RUNNING_ON_VALGRIND) {
        Test_user user;
        Count_flood_fills(user);
        Count_pointer_steps(user);
        for (const Allocations& tally : {Allocations_in_a_fill, Allocations_in_a_step}) {
            Report(tally.label, tally.most, tally.target, "");
        }
        return EXIT_SUCCESS;
    }

    const Scratch_directory dumps;
    const std::string command =
        "valgrind --quiet --tool=callgrind --callgrind-out-file='" + dumps / "dump" + "' '" + arguments[0] + "'";
    if (std::system(command.c_str()) != 0) return EXIT_FAILURE;

    const auto dump = [&](int number) { return dumps / ("dump." + std::to_string(number)); };
    for (int number = 1; std::filesystem::exists(dump(number)); ++number) Report_dump(dump(number));
}
