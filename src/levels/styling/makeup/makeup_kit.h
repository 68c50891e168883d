#pragma once

#include "levels/common/reward_burst.h"
#include "levels/styling/makeup/makeup_bride.h"
#include "levels/styling/makeup/makeup_hand.h"
#include "shell/feedback.h"

namespace velmaris {

// What all the steps of the makeup work with.
struct MakeupKit {
  explicit MakeupKit(Level& owner) : level(owner) {}

  // The sparkle, then the praise.
  void cheerAt(Vec2 point) const {
    reward.sparkleAt(point);
    level.praise();
  }

  Level& level;
  MakeupBride bride{level};
  MakeupHand hand{level};
  RewardBurst reward{level, {.z = 200}};
};

// The box, from its lower left corner, with which a tool touches something.
inline constexpr Size kMakeupTip{30, 30};

inline void TapEffect(Node& tapped) {
  playSound("TapButton63.mp3");
  tapped.run(PressBounce(0.15F));
}

}  // namespace velmaris
