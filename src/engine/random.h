#pragma once

#include <cstdint>

namespace velmaris {

// A small generator whose numbers are the same with every standard library, so a run can be
// repeated from its seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<std::uint32_t>(bits >> 32U);
  }

  // Uniform in [low, high).
  float between(float low, float high) {
    constexpr float kSteps = 1U << 24U;
    return low + (high - low) * static_cast<float>(next() >> 8U) / kSteps;
  }

 private:
  std::uint64_t state_;
};

// The running game's source of chance.
Random& chance();

}  // namespace velmaris
