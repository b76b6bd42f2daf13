/*
 * Runs the registered benchmarks, collects their CPU times in Timings, and then prints ratios
 * between them next to their targets. The ratios come last because they look the times up by name,
 * and a benchmark that was filtered out or failed simply has none. Peak memory is measured during
 * the printing, in separate runs of the program. Only a benchmark's error or an exception makes
 * the exit code a failure.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Measurements.h"

namespace quelt::bench {
namespace {

constexpr double kMaxTimesTheFloor = 10;
constexpr double kMaxGrowthPerBlock = 1.3;
constexpr double kMaxTimesTheDocument = 14;
constexpr double kMaxShapeTimesTheDocument = 20;
constexpr double kMaxShapeTimesCleanReturns = 10;

/// Prints the usual table, and keeps each benchmark's CPU time: the median, where it was repeated.
class Timings final : public benchmark::ConsoleReporter {
 public:
  Timings() : ConsoleReporter(OO_Tabular) {}

  // The single repetitions are reported before their aggregates, so the median overwrites what
  // they left under the same name.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_ = true;
      } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        const std::string& args = run.run_name.args;
        // Only the function name and the arguments form the key, as in check/100, or just the name
        // for a shape. A suffix for the number of repetitions would break the lookups.
        times_[run.run_name.function_name + (args.empty() ? "" : '/' + args)] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  /// Nothing for a benchmark that has not run.
  std::optional<double> perBlock(const std::string& name, int blocks) const {
    const std::optional<double> time = of(name + '/' + std::to_string(blocks));
    return time ? std::optional(*time / blocks) : std::nullopt;
  }

  std::optional<double> of(const std::string& name) const {
    const auto time = times_.find(name);
    return time != times_.end() ? std::optional(time->second) : std::nullopt;
  }

  bool hasFailed() const { return failed_; }

 private:
  std::map<std::string, double> times_;
  bool failed_ = false;
};

void printRatio(const char* what, double ratio, double target) {
  // A ratio equal to the target still counts as met.
  std::printf("%-62s %5.2f  (at most %g: %s)\n", what, ratio, target, ratio <= target ? "met" : "MISSED");
}

/// Each against typical returns of about the same size.
void printShapeRatios(const Timings& timings) {
  const int blocks = sameSizeBlocks();
  const std::optional<double> clean = timings.perBlock(kCheck, blocks);
  // Multiplying by the blocks restores the time of the whole document, which is then spread over
  // its bytes. The 0 is never divided by, as the ratio below is printed only when there is a clean
  // time.
  const double cleanPerByte = clean ? *clean * blocks / static_cast<double>(documentSize(blocks)) : 0;
  for (const Shape& shape : shapes()) {
    const std::optional<double> time = timings.of(shape.name);
    // Also spares a shape that was not timed the costly run for its memory.
    if (!time) continue;
    const std::string document = shape.document();
    std::printf("\n%.1f MB, %s:\n", static_cast<double>(document.size()) / 1e6, shape.description);
    printRatio("memory, times the document", measurePeakMemory(document), kMaxShapeTimesTheDocument);
    if (clean) {
      printRatio("time per byte, times clean returns of the same size",
                 *time / static_cast<double>(document.size()) / cleanPerByte, kMaxShapeTimesCleanReturns);
    }
  }
}

void printRatios(const Timings& timings) {
  const std::optional<double> floor = timings.perBlock(kParse, kLargeBlocks);
  const std::optional<double> medium = timings.perBlock(kCheck, kMediumBlocks);
  const std::optional<double> large = timings.perBlock(kCheck, kLargeBlocks);
  // Every ratio below has the large document on one side.
  if (!large) return;

  std::puts("\nWith 10,000 blocks:");
  if (floor) printRatio("read and process, against a bare parse", *large / *floor, kMaxTimesTheFloor);
  // Cost that grows in line with the blocks gives 1: with 2 us per block at 100 blocks and 2.4 us
  // at 10,000, the ratio is 1.2 and within the limit.
  if (medium) printRatio("time per block, against 100 blocks", *large / *medium, kMaxGrowthPerBlock);
  printRatio("peak memory of quelt-host check, against the document's size", measurePeakMemory(kLargeBlocks),
             kMaxTimesTheDocument);
}

/// A missed target is no failure: times depend on what else the machine is doing.
bool run() {
  // Declared first, so that it outlives the runs, which hold references to it.
  const host::Module module(QUELT_MODULE);
  registerBenchmarks(module);
  Timings timings;
  benchmark::RunSpecifiedBenchmarks(&timings);
  printRatios(timings);
  printShapeRatios(timings);
  return !timings.hasFailed();
}

}  // namespace
}  // namespace quelt::bench

int main(int argc, char** argv) try {
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  // Removes the flags it knows from argv, so whatever remains is unrecognized.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  return quelt::bench::run() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "quelt-bench: %s\n", error.what());
  return EXIT_FAILURE;
}
