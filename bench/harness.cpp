/*
 * Runs the benchmark program and gathers its figures. Ratio and Count objects at namespace scope
 * fill two lists before main starts. Main then takes the counts, runs the benchmarks through
 * FigureCollector, and adds the ratios last, since they are worked out from the collected times.
 * One map from name to value goes through all these stages and ends as a table and, when no filter
 * is set, a JSON file. FiguresOfAnotherRun starts the same program as a child and reads that table
 * back.
 */
#include "harness.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <vector>

#include "engine/host/host.h"
#include "engine/storage/files.h"
#include "support/allocations.h"

namespace Bench {
namespace {

using Figures = std::map<std::string, double>;

struct DeclaredRatio {
    std::string figure, measured, baseline;
};

// The list is made on first use. Ratios in other source files are constructed in no fixed order
// relative to this one, so a plain global might not exist yet when they add to it.
std::vector<DeclaredRatio>& DeclaredRatios() {
    static std::vector<DeclaredRatio> ratios;
    return ratios;
}

struct DeclaredCount {
    std::string figure;
    double (*take)();
};

std::vector<DeclaredCount>& DeclaredCounts() {
    static std::vector<DeclaredCount> counts;
    return counts;
}

// Both the collector and AddRatios build the key here, so that a ratio finds the time that was
// stored.
std::string TimeFigure(const std::string& benchmark) {
    return benchmark + ".ns";
}

/// Keeps the fastest repetition of each benchmark: the one that the rest of the machine disturbed
/// least.
class FigureCollector : public benchmark::BenchmarkReporter {
public:
    // False would keep the library from running the benchmarks.
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", NameOf(run).c_str(), run.error_message.c_str());
                failed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                // Aggregates over the repetitions, such as the mean, have another run type and are
                // passed over.
                KeepIfFastest(run);
            }
        }
    }

    Figures figures;
    bool failed = false;

private:
    // Takes just the function name and its arguments, as in "frame.idle/1000". Other parts that
    // the library adds to a name, such as a fixed number of iterations, would keep ratios from
    // matching.
    static std::string NameOf(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    /// Processor time, which other programs disturb less, unless the benchmark asks for the clock.
    static double SecondsOf(const Run& run) {
        // The time type is empty unless the benchmark chose a clock, as with UseRealTime.
        return run.run_name.time_type.empty() ? run.cpu_accumulated_time
                                              : run.real_accumulated_time;
    }

    void KeepIfFastest(const Run& run) {
        const std::string name = NameOf(run);
        // The time is the sum over all iterations, in seconds: 0.2 s over 1000 iterations gives
        // 200,000 ns.
        const double time = SecondsOf(run) * 1e9 / static_cast<double>(run.iterations);
        // Leaves an earlier time in place. For the first repetition it stores the run's own time,
        // which then passes the test below.
        double& fastest = figures.try_emplace(TimeFigure(name), time).first->second;
        if (time > fastest) return;
        fastest = time;
        // Counters are replaced along with the time, so both come from the same repetition.
        for (const auto& [counter, value] : run.counters) {
            figures[counter.starts_with(name) ? counter : name + "." + counter] = value;
        }
    }
};

Figures TakeCounts(const std::regex& filter) {
    Figures figures;
    for (const auto& [figure, take] : DeclaredCounts()) {
        // Searches anywhere in the name, and an empty filter matches all names.
        if (std::regex_search(figure, filter)) figures[figure] = take();
    }
    return figures;
}

/// Returns false if a ratio lacks one of its times.
bool AddRatios(Figures& figures, bool reportMissing) {
    bool complete = true;
    for (const DeclaredRatio& ratio : DeclaredRatios()) {
        const auto measured = figures.find(TimeFigure(ratio.measured));
        const auto baseline = figures.find(TimeFigure(ratio.baseline));
        if (measured != figures.end() && baseline != figures.end()) {
            figures[ratio.figure] = measured->second / baseline->second;
        } else if (reportMissing) {
            // Reported only when asked: a filtered run may well leave out one side of a ratio, and
            // that is no failure.
            std::fprintf(stderr, "%s: no such benchmark to compare\n", ratio.figure.c_str());
            complete = false;
        }
    }
    return complete;
}

void PrintTable(const Figures& figures) {
    std::printf("%-64s %16s\n", "figure", "value");
    // FiguresOfAnotherRun parses these lines, so a figure's name must hold no spaces. A value read
    // back that way has three decimals.
    for (const auto& [name, value] : figures) std::printf("%-64s %16.3f\n", name.c_str(), value);
}

void WriteJson(const Figures& figures) {
    const auto file = (Engine::ExecutableFolder() / ".." / "bench.json").lexically_normal();
    Engine::Files::ReplaceText(file, nlohmann::json(figures).dump(2) + "\n");
    std::printf("\nWritten to %s\n", file.c_str());
}

/// Returns false if the command line holds something the library does not know.
bool Configure(int argc, char** argv) {
    // Arrays rather than literals, because the library takes pointers to writable characters.
    char repetitions[] = "--benchmark_repetitions=5";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    char minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> arguments = {argv[0], repetitions, interleaving, minTime};
    // The caller's arguments follow the defaults, so a repeated flag overrides the one set here.
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    // Removes the flags it knows and lowers the count, so what remains is unknown to it.
    benchmark::Initialize(&count, arguments.data());
    return !benchmark::ReportUnrecognizedArguments(count, arguments.data());
}

}  // namespace

std::map<std::string, double> FiguresOfAnotherRun(const std::string& variables,
                                                  const std::string& filter) {
    const auto quoted = [](const std::string& text) {
        std::string quoted = "'";
        // A quote inside the text closes the quoting, adds an escaped quote and opens it again, so
        // it's becomes 'it'\''s'.
        for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    };
    // The link is resolved here, since inside the shell it would name the shell. The variables are
    // left unquoted so that the shell reads them as assignments.
    const std::string command = variables + " " +
                                quoted(std::filesystem::read_symlink("/proc/self/exe").string()) +
                                " --benchmark_filter=" + quoted(filter);
    // Closes the pipe if something throws while the lines are read.
    std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    if (!run) throw std::runtime_error("cannot run " + command);

    Figures figures;
    char line[256];
    while (std::fgets(line, sizeof line, run.get())) {
        char name[128];
        double value = 0;
        // The width of 127 leaves room for the terminating null. The heading is skipped, as its
        // second word is not a number.
        if (std::sscanf(line, "%127s %lf", name, &value) == 2) figures[name] = value;
    }
    // Released first, so that the pipe is closed once and its exit status can be seen.
    if (pclose(run.release()) != 0) throw std::runtime_error(command + " failed");
    return figures;
}

Ratio::Ratio(std::string figure, std::string measured, std::string baseline) {
    DeclaredRatios().push_back({std::move(figure), std::move(measured), std::move(baseline)});
}

Count::Count(std::string figure, double (*take)()) {
    DeclaredCounts().push_back({std::move(figure), take});
}

AllocationCounter::AllocationCounter(benchmark::State& state, const char* counter)
    : state(state), counter(counter), before(Testing::AllocationCount()) {}

AllocationCounter::~AllocationCounter() {
    // Read before the counter is stored, because adding an entry to that map may itself allocate.
    const auto count = static_cast<double>(Testing::AllocationCount() - before);
    // The library divides by the iterations: 600 blocks over 300 iterations are reported as 2.
    state.counters[counter] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace Bench

int main(int argc, char** argv) {
    if (!Bench::Configure(argc, argv)) return 1;
    const bool runsAll = benchmark::GetBenchmarkFilter().empty();

    Bench::FigureCollector collector;
    collector.figures = Bench::TakeCounts(std::regex(benchmark::GetBenchmarkFilter()));
    benchmark::RunSpecifiedBenchmarks(&collector);
    const bool complete = Bench::AddRatios(collector.figures, runsAll);
    Bench::PrintTable(collector.figures);
    if (runsAll) Bench::WriteJson(collector.figures);
    // A failed benchmark or an incomplete ratio gives 1, which makes FiguresOfAnotherRun throw in
    // a parent process.
    return complete && !collector.failed ? 0 : 1;
}
