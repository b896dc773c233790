#include "core/io/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr const char* Lock_file_name = "qorl.lck";
constexpr int No_handle = -1;

int Lock_file_handle = No_handle;

}  // namespace

bool Take_lock_file(const std::string& directory)
{
    const int handle = open((directory + Lock_file_name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (handle < 0) return false;
    if (lockf(handle, F_TLOCK, 0) != 0) {
        close(handle);
        return false;
    }
    Lock_file_handle = handle;
    return true;
}

void Remove_lock_file(const std::string& directory)
{
    // Deleted while still held, so that it cannot be a lock that another process has just taken.
    unlink((directory + Lock_file_name).c_str());
    if (Lock_file_handle != No_handle) close(std::exchange(Lock_file_handle, No_handle));
}
