#pragma once

#include <map>
#include <string>
#include <vector>

#include "bridge/tolbrisk.h"
#include "engine/sprite.h"

namespace velmaris {

class WatchAdPopup;

// Items that one video unlocks together. Their counter is the preference `keyPattern` filled with
// `number`; 1 or more means unlocked.
struct UnlockGroup {
  std::string keyPattern;
  int number = 1;
};

// A level's lock badges, its WatchAdPopup and its counters.
class RewardedUnlock final : public TolbriskRewardListener {
 public:
  explicit RewardedUnlock(Node& level);

  // Gives the item a badge, unless its group is unlocked or no video had loaded when the level
  // began. Free items are simply not passed here.
  void lock(Sprite& item, const UnlockGroup& group, float badgeDrop = 30);
  // For a tapped item: true if it is locked, and the popup has then been opened.
  bool intercept(const Sprite& item);

  // Credits, for each key pattern, the group that was last tapped in this visit.
  void onUserEarnedReward() override;

 private:
  struct Lock {
    Handle<Sprite> badge;
    UnlockGroup group;
  };

  [[nodiscard]] const Lock* lockOf(const Sprite& item) const;

  WatchAdPopup& popup_;
  bool videosAvailable_;
  std::vector<Lock> locks_;
  std::map<std::string, int> pending_;  // group number by key pattern
};

}  // namespace velmaris
