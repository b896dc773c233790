#pragma once

#include <cstdint>

/// The main memory that the system reports as free.
std::uint64_t Free_memory_bytes();
