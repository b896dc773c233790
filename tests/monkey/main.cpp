// monkey SEED EVENTS [SCREENSHOT]: one run of the program under a monkey. The same seed always gives the same run.
// With the name of a BMP file, it tells each thing that it does, and at the end writes the display there.

#include "core/picture/pictures.h"
#include "monkey/confinement.h"
#include "monkey/inspector.h"
#include "monkey/monkey.h"
#include "screen/input.h"
#include "screen/operation_state.h"
#include "screen/window/window.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

void Tell(const char* action, const Test_user& user)
{
    std::printf("%d: %s; pointer %d,%d, operation %d at depth %d, picture %dx%d, %d windows %s\n", user.event_count(),
                action, Mouse_X, Mouse_Y, Number_of(Current_operation), Operation_stack_size, Main_image_width,
                Main_image_height, Windows_open(), user.window_title().c_str());
}

void Let_loose(Test_user& user, Dice& dice, int events, bool verbose)
{
    const Confinement confinement(user.directory());
    user.run([&user] { Confine_thread_in_kernel(user.directory()); });

    Monkey monkey(user, dice);
    Inspector inspector(user);
    while (user.event_count() < events) {
        const char* action = monkey.act();
        if (verbose) Tell(action, user);
        inspector.check_display();
        if (user.flashed()) continue;  // It may be flashing still.

        // Not every time, so that one action may follow another with no redraw between them.
        if (!Program_is_idle() || dice.one_in(2)) continue;

        inspector.check_picture_and_screen();
        inspector.check_history(dice.one_in(50));
    }
    Check_that_settings_come_back();
}

}  // namespace

int main(int count, char** arguments)
{
    if (count < 3) {
        std::puts("Usage: monkey SEED EVENTS [SCREENSHOT]");
        return EXIT_FAILURE;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int seed = std::atoi(arguments[1]);
    const std::string screenshot = count > 3 ? std::filesystem::absolute(arguments[3]) : "";

    Dice dice(seed);
    Test_user user(Random_start(dice));
    int status = EXIT_SUCCESS;
    try {
        Let_loose(user, dice, std::atoi(arguments[2]), !screenshot.empty());
    } catch (const std::runtime_error& broken) {
        std::printf("Seed %d broke a rule after %d events. %s\n", seed, user.event_count(), broken.what());
        status = EXIT_FAILURE;
    }
    if (!screenshot.empty()) user.save_screenshot(screenshot);
    return status;
}
