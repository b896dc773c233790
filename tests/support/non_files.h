#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

/// What can stand at a path where a program looks for a file. Opening the pipe waits for a writer, and the device
/// never ends, so a reader must refuse them before it reads.
enum class Non_file { Directory, Endless_device, Named_pipe, Link_loop };

inline constexpr Non_file All_non_files[]{Non_file::Directory, Non_file::Endless_device, Non_file::Named_pipe,
                                          Non_file::Link_loop};

/// Replaces whatever is at `path`, which must be in a scratch directory.
void Put_non_file(Non_file kind, const std::string& path);

/// Whether `path` still holds what `Put_non_file` put there, as it was.
bool Holds_non_file(Non_file kind, const std::string& path);

std::ostream& operator<<(std::ostream& out, Non_file kind);

/// Ends the process, and so fails the test, unless it is destroyed in time: a case whose fault is a hang fails
/// instead of waiting for ever. The default is long enough for a start on a busy machine that emulates another
/// processor. (An alarm would not do: starting SDL stops it.)
class Time_limit {
public:
    explicit Time_limit(std::chrono::seconds limit = std::chrono::seconds{30});
    ~Time_limit();
    Time_limit(const Time_limit&) = delete;
    Time_limit& operator=(const Time_limit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool over_ = false;
    std::thread watch_;
};
