#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Each file of this folder is a program of its own, whose `main` prints one line for each figure, beside its target.
// A time is only ever given as a ratio to a baseline that was measured in the same run.

using Work = std::function<void()>;

/// A piece of work, timed against a baseline.
struct Comparison {
    std::string label;
    Work work;
    Work baseline;
    double target;         ///< The most that the ratio should be.
    Work prepare = [] {};  ///< Sets up what both pieces of work need, before each of their turns; not timed.
};

/// Times every comparison once in each turn, each right beside its baseline, and prints for each the median of its
/// turns' ratios and their spread. As the turns go round all the comparisons, a busy moment of the machine spoils a
/// turn of a few of them, which the median leaves out, rather than all the turns of one.
void Compare(std::span<const Comparison> comparisons);

/// Prints a figure that was measured in some other way, with a unit such as "x" or " MB".
void Report(const std::string& label, double figure, double target, std::string_view unit);

/// The baseline of whatever moves pixels: a `memcpy` of that many bytes.
Work Copy_of_bytes(std::size_t count);
