#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

/// A process forked from the test's, standing for another program that runs beside the one under test. It carries out
/// each order that it is sent with `obey`, and answers with what that gives; it is ended without cleaning up.
class Other_process {
public:
    explicit Other_process(std::function<char(char order)> obey);
    ~Other_process();
    Other_process(const Other_process&) = delete;
    Other_process& operator=(const Other_process&) = delete;

    /// Waits for the answer; none when the process is gone.
    std::optional<char> ask(char order) const;

private:
    pid_t process_ = 0;
    int end_ = -1;  // This side of a socket pair, on which a write to a gone process fails instead of raising SIGPIPE.
};
