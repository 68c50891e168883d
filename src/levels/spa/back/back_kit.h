#pragma once

#include "levels/common/carried_tool.h"
#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/tool_sound.h"

namespace velmaris {

// What all the steps of the back massage work with.
struct BackKit {
  explicit BackKit(Level& owner) : level(owner) {}

  // The sparkle, then the praise: the order of most steps here.
  void cheer() const {
    reward.sparkle();
    level.praise();
  }

  Level& level;
  CarriedTool carried{level, 5};
  ToolProbe probe{level, "Sv_Bubble.png", 1.2F};
  ToolSound sound{level};
  RewardBurst reward{level, {.at = kWindowCentre, .z = 1}};
};

// The probe keeps this size once a broad tool has been picked.
inline constexpr float kBroadProbe = 1.6F;

}  // namespace velmaris
