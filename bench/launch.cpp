// Starts the real program on SDL's dummy driver, with a probe loaded into it that ends it at its first poll.

#include "harness.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The other programs are looked up beside this one, with links resolved, so the working directory
// does not matter.
const fs::path Build_directory = fs::canonical("/proc/self/exe").parent_path();

struct Outcome {
    int status;
    double peak_megabytes;
};

// Runs a program to its end with the probe loaded. The strings are taken by value because
// `posix_spawn` wants pointers to mutable characters. The child sees only the three variables
// listed here and inherits none of ours.
Outcome Launch(std::string program, std::string probe_mode = "PROBE_IDLE=")
{
    std::string probe = "LD_PRELOAD=" PROBE_LIBRARY;
    std::string driver = "SDL_VIDEODRIVER=dummy";
    char* const arguments[]{program.data(), nullptr};
    char* const environment[]{probe.data(), driver.data(), probe_mode.data(), nullptr};

    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // `wait4` gives the usage of this child alone, where a total over children would keep the
    // largest peak so far. A child that was ended by a signal has no exit status and counts as a
    // failure.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment) != 0 ||
        wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        throw std::runtime_error("Cannot run " + program);
    // Linux gives the peak in kilobytes, so 8192 becomes 8.
    return {WEXITSTATUS(status), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The program writes beside itself, so it gets a directory of its own.
fs::path Install_program(const fs::path& home)
{
    // A run that threw before its own clean-up leaves the directory behind.
    fs::remove_all(home);
    fs::create_directory(home);
    fs::copy(Build_directory / "quoril", home);
    fs::create_directory_symlink(Build_directory / "share", home / "share");

    std::ostringstream settings;
    settings << std::ifstream(home / "share/quoril/qorldef.ini").rdbuf();
    // The dot stops at the end of a line, so only the rest of this setting's line is replaced:
    // "Opening_message = yes" becomes "Opening_message = no".
    std::ofstream(home / "qorl.ini") << std::regex_replace(settings.str(), std::regex("(Opening_message *=).*"),
                                                           "$1 no");
    return home / "quoril";
}

void Measure()
{
    const fs::path home = Build_directory / "launch_home";
    const fs::path program = Install_program(home);
    const fs::path bare = Build_directory / "bare_screen";

    // The probe ends the program with status 0 at its first poll, so any other status means that
    // it gave up before that.
    const Outcome first = Launch(program);
    if (first.status != 0) throw std::runtime_error("The program does not start.");
    Report("Memory at the first poll, beyond a bare SDL screen", first.peak_megabytes - Launch(bare).peak_megabytes, 3,
           " MB");
    const Comparison launch{"Launch to the first poll / a bare SDL screen", [&] { Launch(program); },
                            [&] { Launch(bare); }, 1.5};
    Compare({&launch, 1});
    // Here the exit status is the probe's count of busy passes. It is at most 50, which fits the 8
    // bits of a status.
    Report("Idle passes that drew or sent anything, out of 50", Launch(program, "PROBE_IDLE=50").status, 0, "");
    fs::remove_all(home);
}

}  // namespace

int main()
{
    try {
        Measure();
    } catch (const std::exception& error) {
        std::puts(error.what());
        return EXIT_FAILURE;
    }
}
