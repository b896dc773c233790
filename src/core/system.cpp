#include "core/system.h"

#include <sys/sysinfo.h>

std::uint64_t Free_memory_bytes()
{
    struct sysinfo status {};
    return sysinfo(&status) == 0 ? std::uint64_t{status.freeram} * status.mem_unit : 0;
}
