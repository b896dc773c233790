/*
 * Turns pieces of work into ratios with Google Benchmark, and prints them beside their targets.
 * `Compare` has one `Stopwatch` time the work and its baseline in every turn, collects a ratio for
 * each turn, and prints only after the last turn. `Report` shares its line format for figures that
 * were measured elsewhere.
 */
#include "harness.h"

#include "core/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int Turns = 15;
constexpr double Seconds_for_each_timing = 0.03;

/// Keeps the time of the last run, and prints nothing.
class Stopwatch : public benchmark::BenchmarkReporter {
public:
    // Registers the work as the only benchmark and runs it with this object as the reporter, so
    // `ReportRuns` has set `time_` by the time the run returns. Clearing the registry keeps the
    // next call from running this work again.
    double time_of(const Work& work)
    {
        const auto loop = [&](benchmark::State& state) {
            while (state.KeepRunning()) work();
        };
        benchmark::RegisterBenchmark("work", loop)->MinTime(Seconds_for_each_timing)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks(this, ".");
        benchmark::ClearRegisteredBenchmarks();
        return time_;
    }

    // Returning false would call off the run.
    bool ReportContext(const Context&) override { return true; }
    // The time is for one iteration. Its unit does not matter, as it cancels out in the ratio.
    void ReportRuns(const std::vector<Run>& runs) override { time_ = runs.back().GetAdjustedRealTime(); }

private:
    double time_ = 0;
};

void Print_line(const std::string& label, double figure, double target, std::string_view unit, const std::string& note)
{
    // A string view need not end in a null character, which `%s` relies on.
    const std::string suffix(unit);
    std::printf("%-72s %7.2f%-3s target %5.4g%-3s %-6s %s\n", label.c_str(), figure, suffix.c_str(), target,
                suffix.c_str(), figure <= target ? "met" : "MISSED", note.c_str());
    std::fflush(stdout);
}

// Takes a copy, since `nth_element` reorders it. The list must not be empty. Of 15 values it picks
// the eighth smallest; of an even number, the upper of the two in the middle.
double Median(std::vector<double> values)
{
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

void Compare(std::span<const Comparison> comparisons)
{
    Stopwatch stopwatch;
    std::vector<std::vector<double>> ratios(comparisons.size());
    for (int turn = 0; turn < Turns; ++turn) {
        for (std::size_t i = 0; i < comparisons.size(); ++i) {
            const Comparison& comparison = comparisons[i];
            comparison.prepare();
            // Whichever goes second finds the caches as the first left them, so they take turns at that too.
            const bool work_first = turn % 2 == 0;
            const double first = stopwatch.time_of(work_first ? comparison.work : comparison.baseline);
            const double second = stopwatch.time_of(work_first ? comparison.baseline : comparison.work);
            // Always work over baseline, whichever went first: in an odd turn, a baseline of 2 ms
            // and then work of 3 ms give 1.5.
            ratios[i].push_back(work_first ? first / second : second / first);
        }
    }

    for (std::size_t i = 0; i < comparisons.size(); ++i) {
        const auto [least, most] = std::ranges::minmax(ratios[i]);
        Print_line(comparisons[i].label, Median(ratios[i]), comparisons[i].target, "x",
                   Format("(turns %.2f to %.2f)", least, most));
    }
}

void Report(const std::string& label, double figure, double target, std::string_view unit)
{
    Print_line(label, figure, target, unit, "");
}

Work Copy_of_bytes(std::size_t count)
{
    // The closure owns both buffers, so a copy of the `Work` copies them too. It is mutable
    // because it writes to one of them.
    return [source = std::vector<char>(count, 1), destination = std::vector<char>(count)]() mutable {
        std::memcpy(destination.data(), source.data(), source.size());
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    };
}
