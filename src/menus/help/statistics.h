#pragma once

#include <cstdint>
#include <string>

/// The window that tells about the program, the free memory and disk space, and the picture.
void Button_Stats();

enum class Byte_unit { Bytes, Kilobytes, Megabytes, Gigabytes };

/// Such as "120 Megabytes": in the largest unit, up to that one, of which there are more than a hundred.
std::string Describe_byte_count(std::uint64_t bytes, Byte_unit largest);
