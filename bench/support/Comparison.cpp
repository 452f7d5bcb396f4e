#include "support/Comparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace pcp::bench {

namespace {

struct Measured {
  std::vector<double> seconds;  // CPU per iteration, one entry per repetition
  double reportedMedian = 0;    // Google Benchmark's own, when it reports aggregates only
  double rows = 0;
  bool failed = false;

  double median() const {
    if (seconds.empty()) return reportedMedian;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }
};

// The console output as usual, and each repetition's time kept for the table:
// the process's CPU time, which other work on a shared machine stretches far
// less than the wall clock (the benchmarks wait for no disk or peer; the
// files are in the page cache after the first repetition).
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      Measured& measured = measured_[run.run_name.str()];
      if (run.error_occurred || run.iterations == 0) {
        measured.failed = true;
        continue;
      }
      const double seconds = run.cpu_accumulated_time / double(run.iterations);
      if (median) {
        measured.reportedMedian = seconds;
      } else {
        measured.seconds.push_back(seconds);
      }
      const auto rows = run.counters.find("rows");
      if (rows != run.counters.end()) measured.rows = rows->second.value;
    }
  }
  const std::map<std::string, Measured>& measured() const { return measured_; }

 private:
  std::map<std::string, Measured> measured_;
};

std::string formatTime(double seconds) {
  char text[32];
  if (seconds >= 1) {
    std::snprintf(text, sizeof text, "%.2f s", seconds);
  } else {
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
  }
  return text;
}

std::string goalText(const Goal& goal) {
  std::string text;
  char part[48];
  if (goal.maxRatio > 0) {
    std::snprintf(part, sizeof part, "≤ %.1f× raw", goal.maxRatio);
    text += part;
  }
  if (goal.maxMicrosPerRow > 0) {
    std::snprintf(part, sizeof part, "%s≤ %.0f µs/row", text.empty() ? "" : ", ", goal.maxMicrosPerRow);
    text += part;
  }
  return text;
}

const Goal* goalOf(const std::vector<Goal>& goals, const std::string& name) {
  for (const Goal& goal : goals) {
    if (goal.subject == name) return &goal;
  }
  return nullptr;
}

// One table row; false when the benchmark missed its goal or failed.
bool printRow(const std::string& name, const Measured& measured, const Goal* goal,
              const std::map<std::string, Measured>& all) {
  const double seconds = measured.median();
  const double microsPerRow = measured.rows > 0 ? seconds * 1e6 / measured.rows : 0;
  double ratio = 1;
  bool comparable = true;
  if (goal) {
    const auto raw = all.find(goal->raw);
    comparable = raw != all.end() && !raw->second.failed && raw->second.median() > 0;
    ratio = comparable ? seconds / raw->second.median() : 0;
  }
  bool pass = !measured.failed && comparable;
  if (goal && goal->maxRatio > 0) pass = pass && ratio <= goal->maxRatio;
  if (goal && goal->maxMicrosPerRow > 0) pass = pass && microsPerRow <= goal->maxMicrosPerRow;

  char ratioText[32] = "1.00×";
  if (goal) std::snprintf(ratioText, sizeof ratioText, comparable ? "%.2f×" : "n/a", ratio);
  if (measured.failed) {
    std::printf("| %s | | failed | | | %s | fail |\n", name.c_str(), goal ? goalText(*goal).c_str() : "");
    return false;
  }
  std::printf("| %s | %.0f | %s | %.2f µs | %s | %s | %s |\n", name.c_str(), measured.rows,
              formatTime(seconds).c_str(), microsPerRow, ratioText, goal ? goalText(*goal).c_str() : "(raw)",
              goal ? (pass ? "pass" : "FAIL") : "");
  return pass;
}

}  // namespace

int runAndCompare(int argc, char** argv, const std::vector<Goal>& goals) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n| benchmark | rows | CPU time (median) | per row | ratio to raw | goal | result |\n");
  std::printf("| --- | --- | --- | --- | --- | --- | --- |\n");
  // Each raw reading just above the subjects compared with it, in the goals' order.
  const auto& all = reporter.measured();
  std::vector<std::string> order;
  for (const Goal& goal : goals) order.insert(order.end(), {goal.raw, goal.subject});
  for (const auto& entry : all) order.push_back(entry.first);
  std::vector<std::string> printed;
  bool allPass = true;
  for (const std::string& name : order) {
    const auto found = all.find(name);
    if (found == all.end() || std::find(printed.begin(), printed.end(), name) != printed.end()) continue;
    printed.push_back(name);
    allPass = printRow(name, found->second, goalOf(goals, name), all) && allPass;
  }
  std::fflush(stdout);
  return allPass ? 0 : 1;
}

}  // namespace pcp::bench
