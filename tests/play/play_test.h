#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "matchers.h"
#include "player/player.h"
#include "player/toddler.h"
#include "player/walkthrough.h"

namespace velmaris {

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
