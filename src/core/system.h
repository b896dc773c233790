#pragma once

#include <cstdint>
#include <string>

/// The main memory that the system reports as free.
std::uint64_t Free_memory_bytes();

/// The free space of the file system that holds the path; 0 when it cannot be told.
std::uint64_t Free_disk_bytes(const std::string& path);
