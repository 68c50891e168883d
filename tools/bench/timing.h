/*
 * Gives the benchmarks a steady stopwatch that starts when it is made, and percentiles.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace velmaris {

class Stopwatch {
 public:
  [[nodiscard]] double milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

inline double percentile(std::vector<double> samples, std::size_t percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  // The index rounds down: of ten samples, the 99th percentile is the ninth smallest.
  return samples[(samples.size() - 1) * percent / 100];
}

}  // namespace velmaris
