#pragma once

#include "levels/common/clock_timer.h"
#include "levels/common/reward_burst.h"

namespace velmaris {

class Sprite;

// The tub rises round the foot, stays for one turn of the clock and drains away.
class LegSoak : Pinned {
 public:
  // The nails soften for about as long as the clock runs.
  static constexpr float kSeconds = 7.75F;

  LegSoak(Level& level, Node& character, const RewardBurst& reward);

  void start();

 private:
  void moveTub(float rise) const;
  void drain();

  Level& level_;
  const RewardBurst& reward_;
  Sprite& backdrop_;
  Sprite& water_;
  ClockTimer clock_;
};

}  // namespace velmaris
