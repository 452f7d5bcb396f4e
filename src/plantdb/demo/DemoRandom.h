#pragma once
// A small deterministic generator (splitmix64): the same seed gives the same
// plant on every platform and standard library, which std distributions do
// not promise.

#include <cstdint>
#include <vector>

namespace pcp::plantdb::demo {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Uniform in [low, high].
  int between(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }
  // True with the given percentage.
  bool percent(int chance) { return between(1, 100) <= chance; }
  // Two decimals in [low, high].
  double amount(double low, double high) { return low + double(next() % 10001) / 10000.0 * (high - low); }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[std::size_t(next() % from.size())];
  }

 private:
  std::uint64_t state_;
};

}  // namespace pcp::plantdb::demo
