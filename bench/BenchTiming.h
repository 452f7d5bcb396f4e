#pragma once
// Wall time per iteration of a benchmark body, kept beside Google
// Benchmark's own report so a run can print the ratio of two benchmarks.

#include <benchmark/benchmark.h>

#include <chrono>

namespace pcp::bench {

struct Timing {
  double seconds = 0;
  long iterations = 0;
  double perIteration() const { return iterations ? seconds / double(iterations) : 0; }
};

template <typename Body>
void timed(benchmark::State& state, Timing& timing, Body&& body) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    timing.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++timing.iterations;
  }
}

}  // namespace pcp::bench
