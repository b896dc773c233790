/*
 * Asks the Linux kernel for free memory and disk space; a failed call gives 0.
 */
#include "core/system.h"

#include <sys/statfs.h>
#include <sys/sysinfo.h>

std::uint64_t Free_memory_bytes()
{
    struct sysinfo status {};
    // `freeram` counts units of `mem_unit` bytes.
    return sysinfo(&status) == 0 ? std::uint64_t{status.freeram} * status.mem_unit : 0;
}

std::uint64_t Free_disk_bytes(const std::string& path)
{
    struct statfs status {};
    return statfs(path.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.f_bsize) * status.f_bfree : 0;
}
