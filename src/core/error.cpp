/*
 * Prints numbered errors to standard output and decides whether the program goes on.
 * `Report_error` prints through `Print_error`, then either leaves through `End_program` or calls
 * the flash hook and returns. Two globals feed it from outside: the line number, which has to be
 * up to date before `Ini_corrupt` is reported, and the hook, which does nothing until another
 * function is assigned.
 */
#include "core/error.h"

#include "core/enum_array.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

int Line_number_in_INI_file = 0;
void (*Error_flash_hook)() = [] {};

namespace {

/// The path from the root of the project, wherever that was when the program was built.
const char* Module_of(Source_place place)
{
    // The last "src/" counts, so a project that itself lies below a directory of that name is
    // still cut correctly: "/src/app/src/core/error.cpp" gives "src/core/error.cpp". The result
    // points into `place.file`, and nothing is copied.
    const std::size_t start = std::string_view(place.file).rfind("src/");
    return start == std::string_view::npos ? place.file : place.file + start;
}

void Print_explanation(Error_code code)
{
    switch (code) {
    case Error_code::Gui_missing:
        std::puts("Error: File containing the GUI graphics is missing!\n"
                  "This program cannot run without this file.");
        break;
    case Error_code::Gui_corrupt:
        std::puts("Error: File containing the GUI graphics couldn't be parsed!\n"
                  "This program cannot run without a correct version of this file.");
        break;
    case Error_code::Ini_missing:
        std::puts("Error: File qorldef.ini is missing!\n"
                  "This program cannot run without this file.");
        break;
    case Error_code::Out_of_memory:
        std::puts("Error: Not enough memory!\n\n"
                  "You should try exiting other programs to free some bytes for Quoril.\n");
        break;
    case Error_code::Command_line: std::puts("Error: Invalid parameter or file not found.\n"); break;
    case Error_code::Mode_disabled:
        std::puts("Error: The requested video mode has been disabled from the resolution menu!\n"
                  "If you want to run the program in this mode, you'll have to start it with an\n"
                  "enabled mode, then enter the resolution menu and enable the mode you want.\n"
                  "Check also if the 'Default_video_mode' parameter in qorl.ini is correct.");
        break;
    case Error_code::Saving_cfg:
        std::puts("Error: Write error while saving settings!\n"
                  "Settings have not been saved correctly, and the qorl.cfg file may have been\n"
                  "corrupt. If so, please delete it and Quoril will restore default settings.");
        break;
    case Error_code::Directory_missing: std::puts("Error: Directory you ran the program from not found!"); break;
    case Error_code::Ini_corrupt:
        // The only explanation with a value in it, hence `printf`, which unlike `puts` adds no
        // line break of its own.
        std::printf("Error: File qorl.ini is corrupt!\n"
                    "It contains bad values at line %d.\n\n"
                    "You can re-generate it by deleting the file and running Quoril again.\n",
                    Line_number_in_INI_file);
        break;
    case Error_code::Saving_ini: std::puts("Error: Cannot rewrite file qorl.ini!"); break;
    case Error_code::Internal: std::puts("Error: Sorry! Sorry! Sorry! Please forgive me!"); break;
    // These codes have no explanation, so the line with the number and the place is all that is
    // printed. Without a `default`, a compiler that warns about unhandled enumerators will point
    // here when a code is added.
    case Error_code::Recoverable:
    case Error_code::Cfg_missing:
    case Error_code::Cfg_corrupt:
    case Error_code::Cfg_unknown_version: break;
    }
}

}  // namespace

void Report_error(Error_code code, Source_place place)
{
    Print_error(code, place);
    // `End_program` does not return, so the hook below runs for `Recoverable` alone.
    if (code != Error_code::Recoverable) End_program(Number_of(code));
    Error_flash_hook();
}

void Print_error(Error_code code, Source_place place)
{
    std::printf("Error number %d occured in file %s, line %d, function %s.\n", Number_of(code), Module_of(place),
                place.line, place.function);
    Print_explanation(code);
}

void End_program(int status)
{
    // SDL has to shut down first, since `std::exit` does not come back. That call flushes the
    // standard streams and destroys static objects, but not the local objects of the functions
    // still running.
    SDL_Quit();
    std::exit(status);
}

void Trace(const char* message, int value, Source_place place)
{
    std::printf("%s %d %s | %s : %d###\n", Module_of(place), place.line, place.function, message, value);
}
