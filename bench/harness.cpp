#include "harness.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int Turns = 7;
constexpr double Seconds_for_each_turn = 0.05;

/// Keeps the time of the last run, and prints nothing.
class Stopwatch : public benchmark::BenchmarkReporter {
public:
    double time_of(const Work& work)
    {
        const auto loop = [&](benchmark::State& state) {
            while (state.KeepRunning()) work();
        };
        benchmark::RegisterBenchmark("work", loop)->MinTime(Seconds_for_each_turn)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks(this, ".");
        benchmark::ClearRegisteredBenchmarks();
        return time_;
    }

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { time_ = runs.back().GetAdjustedRealTime(); }

private:
    double time_ = 0;
};

}  // namespace

void Compare(const std::string& label, const Work& work, const Work& baseline, double target)
{
    Stopwatch stopwatch;
    double best = std::numeric_limits<double>::infinity();
    double best_baseline = best;
    for (int turn = 0; turn < Turns; ++turn) {
        best = std::min(best, stopwatch.time_of(work));
        best_baseline = std::min(best_baseline, stopwatch.time_of(baseline));
    }
    Report(label, best / best_baseline, target, "x");
}

void Report(const std::string& label, double figure, double target, std::string_view unit)
{
    const std::string suffix(unit);
    std::printf("%-72s %7.2f%-3s target %5.4g%-3s %s\n", label.c_str(), figure, suffix.c_str(), target, suffix.c_str(),
                figure <= target ? "met" : "MISSED");
    std::fflush(stdout);
}

Work Copy_of_bytes(std::size_t count)
{
    return [source = std::vector<char>(count, 1), destination = std::vector<char>(count)]() mutable {
        std::memcpy(destination.data(), source.data(), source.size());
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    };
}
