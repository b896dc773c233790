#pragma once

#include <new>

/// Every code but the first is also the exit status that it ends the program with.
enum class Error_code {
    Recoverable = 0,
    Gui_missing = 1,
    Gui_corrupt = 2,
    Ini_missing = 3,
    Cfg_missing = 4,
    Cfg_corrupt = 5,
    Cfg_unknown_version = 6,
    Out_of_memory = 7,
    Command_line = 8,
    Mode_disabled = 9,
    Saving_cfg = 10,
    Directory_missing = 11,
    Ini_corrupt = 12,
    Saving_ini = 13,
    Internal = 14,
};

/// A place in the sources. As a default argument, `here()` is the place of the call.
struct Source_place {
    const char* file;
    int line;
    const char* function;

    static constexpr Source_place here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                       const char* function = __builtin_FUNCTION())
    {
        return {file, line, function};
    }
};

/// The line of the text settings file that was read last, from 1; the message of `Ini_corrupt` names it.
extern int Line_number_in_INI_file;

/// Hook: shows the user that something was refused, by a red flash.
extern void (*Error_flash_hook)();

/// Prints the error. A recoverable one flashes and returns; any other ends the program.
void Report_error(Error_code code = Error_code::Recoverable, Source_place place = Source_place::here());

/// The two halves of a fatal `Report_error`, for a caller with more to print in between.
void Print_error(Error_code code, Source_place place = Source_place::here());
[[noreturn]] void End_program(int status);

/// Prints a diagnostic line for developers.
void Trace(const char* message, int value = 0, Source_place place = Source_place::here());

/// Runs `work`, and tells whether it got to its end without running out of memory.
[[nodiscard]] bool Fits_in_memory(auto&& work)
{
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

/// Like `Fits_in_memory`, and reports a failure as a recoverable error.
[[nodiscard]] bool Fits_in_memory_or_flash(auto&& work, Source_place place = Source_place::here())
{
    if (Fits_in_memory(work)) return true;
    Report_error(Error_code::Recoverable, place);
    return false;
}
