#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Each file of this folder is a program of its own, whose `main` prints one line for each figure, beside its target.
// A time is only ever given as a ratio to a baseline that was measured in the same run.

using Work = std::function<void()>;

/// Times both pieces of work, in turns, and prints the ratio of their best times. `target` is the most it should be.
void Compare(const std::string& label, const Work& work, const Work& baseline, double target);

/// Prints a figure that was measured in some other way, with a unit such as "x" or " MB".
void Report(const std::string& label, double figure, double target, std::string_view unit);

/// The baseline of whatever moves pixels: a `memcpy` of that many bytes.
Work Copy_of_bytes(std::size_t count);
