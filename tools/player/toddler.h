#pragma once

#include <cstdint>

#include "player/walkthrough.h"

namespace velmaris {

// Taps whatever it sees, drags wildly, lets go early, goes home and says no, sends the game to the
// background and earns rewards at odd moments. It never leaves the level, and ends with the finger
// up and the game running.
void playLikeAToddler(Player& player, std::uint64_t seed, double seconds);

struct ToddlerVisit {
  int level;
  std::size_t stage;   // the toddler takes over before this stage; past the last, after the end
  std::uint64_t seed;  // odd ones play with demo ads
  double seconds;
};

// In a fresh game: plays up to the stage, lets the toddler loose, then finishes the level and
// leaves it. Returns the frames played. Throws Stuck, with a replay script, if that fails.
std::int64_t surviveToddler(const Walkthrough& walkthrough, const ToddlerVisit& visit);

}  // namespace velmaris
