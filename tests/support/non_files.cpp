/*
 * Puts things other than regular files at a path and later checks them without following links, so
 * neither step opens the pipe or reads the device. A watching thread ends the process when a test
 * outlasts its limit.
 */
#include "support/non_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

constexpr const char* Endless_device = "/dev/zero";

}  // namespace

void Put_non_file(Non_file kind, const std::string& path)
{
    fs::remove_all(path);
    switch (kind) {
    case Non_file::Directory: fs::create_directory(path); break;
    case Non_file::Endless_device: fs::create_symlink(Endless_device, path); break;
    case Non_file::Named_pipe:
        if (mkfifo(path.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("Cannot make a pipe at " + path);
        break;
    // The target is the link's own name, resolved from its directory: `d/x` holds `x`, which is
    // `d/x` again.
    case Non_file::Link_loop: fs::create_symlink(fs::path(path).filename(), path); break;
    }
}

bool Holds_non_file(Non_file kind, const std::string& path)
{
    // Following links would give the device's type, and throw on the loop.
    const fs::file_type type = fs::symlink_status(path).type();
    switch (kind) {
    case Non_file::Directory: return type == fs::file_type::directory && fs::is_empty(path);
    case Non_file::Endless_device: return type == fs::file_type::symlink && fs::read_symlink(path) == Endless_device;
    case Non_file::Named_pipe: return type == fs::file_type::fifo;
    case Non_file::Link_loop:
        return type == fs::file_type::symlink && fs::read_symlink(path) == fs::path(path).filename();
    }
    return false;
}

std::ostream& operator<<(std::ostream& out, Non_file kind)
{
    switch (kind) {
    case Non_file::Directory: return out << "a directory";
    case Non_file::Endless_device: return out << "a link to " << Endless_device;
    case Non_file::Named_pipe: return out << "a named pipe";
    case Non_file::Link_loop: return out << "a link to itself";
    }
    return out;
}

Time_limit::Time_limit(std::chrono::seconds limit)
    : watch_([this, limit] {
          std::unique_lock lock(mutex_);
          // The predicate ignores spurious wakeups, and returns at once if the destructor came
          // first.
          if (changed_.wait_for(lock, limit, [this] { return over_; })) return;
          std::printf("Still running after %d seconds: it hangs.\n", static_cast<int>(limit.count()));
          // `_Exit` need not flush streams, so the message could be lost.
          std::fflush(stdout);
          std::_Exit(EXIT_FAILURE);
      })
{
}

Time_limit::~Time_limit()
{
    {
        const std::lock_guard lock(mutex_);
        over_ = true;
    }
    changed_.notify_all();
    // The thread uses the other members, so it must end before they are destroyed.
    watch_.join();
}
