#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "player/player.h"
#include "player/toddler.h"
#include "player/walkthrough.h"

namespace velmaris {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

MATCHER_P(IsNear, point, "") { return distance(arg, point) < 1; }

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

// From the level's start and from each of its stages. VELMARIS_TODDLER_ROUNDS asks for more seeds.
inline void expectToSurviveToddlers(int level, const Walkthrough& walkthrough) {
  const char* asked = std::getenv("VELMARIS_TODDLER_ROUNDS");
  const std::size_t rounds = asked != nullptr ? std::stoul(asked) : 1;
  for (std::size_t round = 0; round < rounds; ++round) {
    for (std::size_t stage = 0; stage <= walkthrough.stages.size(); ++stage) {
      EXPECT_NO_THROW(surviveToddler(walkthrough, {level, stage, 101 * round + stage, 30}));
    }
  }
}

}  // namespace velmaris
