#include "platform/platform.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {
constexpr const char* Menu_directory = "/usr/gp2x";
constexpr const char* Menu_program = "/usr/gp2x/gp2xmenu";
}  // namespace

void Hand_over_to_menu_program()
{
    std::fflush(stdout);
    std::signal(SIGXFSZ, SIG_DFL);  // Ours to ignore, and an ignored signal would outlive the exec.
    if (chdir(Menu_directory) == 0) execl(Menu_program, Menu_program, static_cast<char*>(nullptr));
}
