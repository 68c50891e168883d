#pragma once

#include <set>
#include <vector>

#include "engine/progress_bar.h"
#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/venue_layout.h"

namespace velmaris {

// Puts a picked gate, carpet or set of pillars into the venue, each with its own flourish.
class Furnishing : Pinned {
 public:
  Furnishing(Level& level, const VenueLayout& venue);

  void apply(VenueSlot slot, int item);
  // Each of the three has been changed in this visit.
  [[nodiscard]] bool isDone() const { return changed_.size() == 3; }

 private:
  void raiseGate(int item);
  void unrollCarpet(int item);
  void raisePillars(int item);
  void change(VenueSlot slot, int item);

  Level& level_;
  const VenueLayout& venue_;
  ProgressBar& unrolling_;
  RewardBurst carpetReward_;
  RewardBurst gateReward_;
  std::vector<RewardBurst> pillarRewards_;
  std::set<VenueSlot> changed_;
};

}  // namespace velmaris
