#include "app/program.h"

#include "app/main_loop.h"
#include "app/start_up.h"
#include "core/error.h"
#include "core/io/paths.h"
#include "core/settings/binary_settings.h"
#include "core/settings/config.h"
#include "core/settings/text_settings.h"
#include "files/safety_backups.h"
#include "platform/platform.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void Program_shutdown()
{
    Config.Window_position = No_window_position;
    Remove_safety_backups();

    if (Config.Auto_save) {
        if (const auto error = Write_binary_settings()) Report_error(*error);
        if (const auto error = Save_INI(Config)) Report_error(*error);
    }
    // Only once the settings are written: a program that took the lock earlier would delete their temporary files as
    // the leftovers of a killed run.
    Release_safety_backup_lock();
    if (chdir(Initial_directory.c_str()) != 0) Report_error(Error_code::Directory_missing);

    SDL_Quit();
    Hand_over_to_menu_program();
}

}  // namespace

int Run_program(const std::vector<std::string>& arguments)
{
    bool started = false;
    const auto run = [&] {
        started = Init_program(arguments);
        if (started) Run_main_loop();
        Program_shutdown();
    };
    // The main loop outlives a lack of memory. Before it there is no new work to lose, and after it none to keep.
    if (!Fits_in_memory(run)) Report_error(Error_code::Out_of_memory);
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}
