#pragma once

#include <cstddef>
#include <cstdint>

/// Shows the bytes to the test of every format, and to the loader of each that takes them, and then to the image
/// library: as a preview and as a page.
/// Aborts when the two disagree. Whatever else goes wrong is for the sanitizers to see.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
