#include "app/signals.h"

#include "files/safety_backups.h"

#include <array>
#include <cerrno>
#include <csignal>

namespace {

struct Caught_signal {
    int number;
    struct sigaction previous {};
};

std::array<Caught_signal, 5> Caught_signals{{{SIGTERM}, {SIGINT}, {SIGABRT}, {SIGSEGV}, {SIGFPE}}};

void Sig_handler(int number)
{
    const int interrupted_errno = errno;
    for (const Caught_signal& caught : Caught_signals) sigaction(caught.number, &caught.previous, nullptr);
    if (number != SIGFPE) Save_emergency_backups();
    errno = interrupted_errno;
}

}  // namespace

void Install_signal_handlers()
{
    struct sigaction action {};
    action.sa_handler = Sig_handler;
    // The program may go on, so a save that the signal falls into must not fail for it.
    action.sa_flags = SA_RESTART;
    // A second signal waits until the dump is whole, and then meets the disposition that was put back.
    sigemptyset(&action.sa_mask);
    for (const Caught_signal& caught : Caught_signals) sigaddset(&action.sa_mask, caught.number);
    for (Caught_signal& caught : Caught_signals) sigaction(caught.number, &action, &caught.previous);
    // A file that outgrows the size limit must fail to be written, as on a full disk, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
}
