#include "support/other_process.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <stdexcept>

Other_process::Other_process(std::function<char(char order)> obey)
{
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) throw std::runtime_error("No socket pair");
    std::fflush(nullptr);  // Else the child would print again what the streams hold.
    process_ = fork();
    if (process_ < 0) throw std::runtime_error("No process");
    if (process_ == 0) {
        // Only the test keeps its end, so that the child sees the end of its orders when the test is gone.
        close(ends[0]);
        char order = 0;
        while (read(ends[1], &order, 1) == 1) {
            const char answer = obey(order);
            if (send(ends[1], &answer, 1, MSG_NOSIGNAL) != 1) break;
        }
        _exit(0);
    }
    close(ends[1]);
    end_ = ends[0];
}

Other_process::~Other_process()
{
    // Killed, not told to end: another process that the test forked may hold a copy of this end.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(end_);
}

std::optional<char> Other_process::ask(char order) const
{
    char answer = 0;
    if (send(end_, &order, 1, MSG_NOSIGNAL) != 1 || read(end_, &answer, 1) != 1) return std::nullopt;
    return answer;
}
