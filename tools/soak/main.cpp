/*
 * Runs toddler visits, level after level, until their summed length reaches the wanted number of
 * frames, and exits with 1 if a visit ended in Stuck. The seed feeds the one generator behind the
 * random choices made here.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/state/records.h"
#include "engine/random.h"
#include "player/toddler.h"
#include "player/wedding.h"

namespace velmaris {
namespace {

// Returns the number of visits that failed.
int soak(std::int64_t frames, std::uint64_t seed) {
  Random random(seed);
  std::int64_t played = 0;
  int visits = 0;
  int failures = 0;
  for (; played < frames; ++visits) {
    const int level = visits % kLevelCount + 1;
    const Walkthrough walkthrough = walkthroughOf(level);
    const std::uint32_t seconds = 5 + random.next() % 400;
    // The + 1 lets the stage equal the number of stages and keeps the divisor above zero: 4 stages
    // give 0 to 4.
    const std::size_t stage = random.next() % (walkthrough.stages.size() + 1);
    try {
      surviveToddler(walkthrough, {level, stage, random.next(), static_cast<double>(seconds)});
    } catch (const Stuck& stuck) {
      ++failures;
      fmt::print(stderr, "{}\n", stuck.what());
    }
    // A failed visit counts in full, so the loop ends even if they all fail. The last visit may
    // carry the total past the wanted frames.
    played += std::int64_t{seconds} * HeadlessGame::kFramesPerSecond;
  }
  fmt::print("seed {}: {} frames of toddler in {} visits, {} of which failed\n", seed, played,
             visits, failures);
  return failures;
}

}  // namespace
}  // namespace velmaris

int main(int argc, char** argv) {
  try {
    std::int64_t frames = 0;
    std::uint64_t seed = 0;
    CLI::App line("Lets a toddler loose in every level, from random stages, for a long time.");
    line.add_option("FRAMES", frames)->required();
    line.add_option("SEED", seed)->required();
    CLI11_PARSE(line, argc, argv);
    return velmaris::soak(frames, seed) == 0 ? 0 : 1;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velmaris-soak: {}\n", failure.what());
    return 1;
  }
}
