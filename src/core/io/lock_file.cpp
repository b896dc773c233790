#include "core/io/lock_file.h"

#include "core/io/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr const char* Lock_file_name = "qorl.lck";
constexpr int No_handle = -1;
/// Each try that fails lost to a program that quit in the meantime, so a few are plenty.
constexpr int Lock_attempts = 8;

int Lock_file_handle = No_handle;

/// Whether the open file is still the one that the path names.
bool Is_at_path(int handle, const std::string& path)
{
    struct stat held {};
    return fstat(handle, &held) == 0 && Path_leads_to(path, held);
}

}  // namespace

bool Take_lock_file(const std::string& directory)
{
    const std::string path = directory + Lock_file_name;
    for (int attempt = 0; attempt < Lock_attempts; ++attempt) {
        const int handle = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (handle < 0) return false;
        if (lockf(handle, F_TLOCK, 0) != 0) {
            close(handle);
            return false;
        }
        // A holder that quits deletes the file before it lets go of it. Opened just before that, the file is no
        // longer anyone's lock, and the next program makes a new one that it could hold at the same time.
        if (Is_at_path(handle, path)) {
            Lock_file_handle = handle;
            return true;
        }
        close(handle);
    }
    return false;
}

void Remove_lock_file(const std::string& directory)
{
    if (Lock_file_handle == No_handle) return;
    // Deleted while still held, so that whoever opened it meanwhile sees that it is gone once it gets the lock.
    unlink((directory + Lock_file_name).c_str());
    close(std::exchange(Lock_file_handle, No_handle));
}
