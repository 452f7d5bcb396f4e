#pragma once
// Runs a benchmark executable's benchmarks and prints one table of what they
// cost against the raw reading they are compared with, measured in the same
// run: rows, median CPU time, cost per row, ratio to raw, goal and result.
//
// Every benchmark sets the counter "rows". A subject names its raw
// counterpart and its goal; a raw benchmark is listed with ratio 1.
//
//   return pcp::bench::runAndCompare(argc, argv, {{"BM_DatasetOpen", "BM_RawQueryLoop", 1.2}});
//
// Run with --benchmark_repetitions=N (scripts/bench does): the table takes
// each benchmark's median, so one disturbed repetition on a shared machine
// does not move it. The table's rows start with "| " so that scripts/bench
// can gather the rows of every executable into one table.

#include <string>
#include <vector>

namespace pcp::bench {

struct Goal {
  std::string subject;  // benchmark name as registered ("BM_ScreenOpen/1000000")
  std::string raw;      // the raw benchmark it is compared with
  double maxRatio = 0;          // subject / raw; 0: no such goal
  double maxMicrosPerRow = 0;   // 0: no such goal
};

// Initializes Google Benchmark with the arguments, runs what they select,
// prints the table. Returns 0, or 1 when a goal was missed or a benchmark
// failed.
int runAndCompare(int argc, char** argv, const std::vector<Goal>& goals);

}  // namespace pcp::bench
