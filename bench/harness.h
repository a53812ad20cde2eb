#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>

/// Each file here holds ordinary Google benchmarks for one area, and the figures they give are
/// gathered into one table and one JSON file:
///
///     BENCHMARK(ForEachRow)->Name("ecs.for_each");     // gives "ecs.for_each.ns"
///     BENCHMARK(PlainLoop)->Name("ecs.plain_loop");
///     const Bench::Ratio cost("ecs.for_each_vs_plain_loop", "ecs.for_each", "ecs.plain_loop");
///
/// A counter that a benchmark sets is the figure "<benchmark>.<counter>", or just "<counter>" if
/// that already begins with the benchmark's name.
namespace Bench {

/// Declares a figure that is one benchmark's time over another's. Both are measured in the same
/// run, turn about, so it says little about the machine and much about the code.
struct Ratio {
    Ratio(std::string figure, std::string measured, std::string baseline);
};

/// Declares a figure that is counted once instead of timed. Counts are taken before any benchmark
/// runs, in the order of their declaration.
struct Count {
    Count(std::string figure, double (*take)());
};

/// Made just before a benchmark's loop, gives it the counter "allocations": heap blocks taken per
/// iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state, const char* counter = "allocations");
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state;
    const char* counter;
    std::size_t before;
};

/// Runs this program again, with the environment variables set (as `NAME=value ...`), on the
/// benchmarks that the filter picks, and returns the figures that it gives. For what a process
/// settles once, as it starts. Throws `std::runtime_error` if that run fails.
std::map<std::string, double> FiguresOfAnotherRun(const std::string& variables,
                                                  const std::string& filter);

}  // namespace Bench
