#pragma once

#include <vector>

#include "levels/common/carried_tool.h"
#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/venue_layout.h"

namespace velmaris {

// The broom, and the twelve leaves that it sweeps off the carpet.
class LeafSweep : Pinned {
 public:
  LeafSweep(Level& level, const VenueLayout& venue, Sprite& thumbnail);

  void pick(Vec2 finger);
  // True if this move swept the last leaf, which also ends the drag.
  bool move(Vec2 finger);
  void release();
  [[nodiscard]] bool isDone() const { return leaves_.empty(); }

 private:
  struct Leaf {
    Sprite* sprite;
    Vec2 flight;
  };

  void swish();

  Level& level_;
  Sprite& thumbnail_;
  Sprite& broom_;
  ToolProbe bristles_;
  RewardBurst reward_;
  TouchLock swishing_;
  EffectId swishSound_ = EffectId::None;
  std::vector<Leaf> leaves_;  // those still lying there
  int strokes_ = 0;
  bool dragging_ = false;
};

}  // namespace velmaris
