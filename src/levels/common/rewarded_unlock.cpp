/*
 * Ties locked items to rewarded videos through counters in the preferences. Tapping an item with a
 * badge notes its group as pending and opens the popup, whose callback registers this object and
 * shows the video; the reward then raises the counter and removes the group's badges.
 */
#include "levels/common/rewarded_unlock.h"

#include <algorithm>
#include <climits>

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "engine/text.h"
#include "levels/common/watch_ad_popup.h"

namespace velmaris {

RewardedUnlock::RewardedUnlock(Node& level)
    : popup_(level.add<WatchAdPopup>({.z = 1000},
                                     [this] {
                                       // Registered before the video is shown, so the reward finds
                                       // its listener.
                                       Tolbrisk::setTolbriskRewardListener(*this);
                                       Tolbrisk::showRewardAds();
                                     })),
      videosAvailable_(records().LockManage) {}

void RewardedUnlock::lock(Sprite& item, const UnlockGroup& group, float badgeDrop) {
  if (!videosAvailable_) return;
  if (NativeBridge::GetUserDefaultInt(numbered(group.keyPattern, group.number)) >= 1) return;
  Sprite& badge = addSprite(item, "Qe_watch_lock_vorl.png",
                            {.at = item.size().centre() - Vec2{0, badgeDrop}, .z = 4});
  locks_.push_back({Handle(badge), group});
}

const RewardedUnlock::Lock* RewardedUnlock::lockOf(const Sprite& item) const {
  // An item counts as locked while its badge hangs on it; entries whose badge has gone are passed
  // over.
  const auto found = std::ranges::find_if(
      locks_, [&item](const Lock& lock) { return lock.badge && lock.badge->parent() == &item; });
  return found != locks_.end() ? &*found : nullptr;
}

bool RewardedUnlock::intercept(const Sprite& item) {
  const Lock* lock = lockOf(item);
  if (lock == nullptr) return false;
  // One number is kept for each pattern: tapping number 2 and then 3 of the same pattern leaves 3.
  pending_[lock->group.keyPattern] = lock->group.number;
  popup_.open();
  return true;
}

void RewardedUnlock::onUserEarnedReward() {
  for (const auto& [keyPattern, number] : pending_) {
    const std::string key = numbered(keyPattern, number);
    // The upper bound keeps the addition from overflowing. A negative count is raised to 0 first,
    // so that one reward makes it 1, which unlocks.
    const int earned = std::clamp(NativeBridge::GetUserDefaultInt(key), 0, INT_MAX - 1);
    NativeBridge::SetUserDefaultInt(key, earned + 1);
    for (const Lock& lock : locks_) {
      const bool inGroup = lock.group.keyPattern == keyPattern && lock.group.number == number;
      if (inGroup && lock.badge) lock.badge->removeFromParent();
    }
  }
  Tolbrisk::removeTolbriskRewardListener();
}

}  // namespace velmaris
