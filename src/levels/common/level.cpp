/*
 * Gives levels a common start and finish. Construction reports the screen, leaves names derived
 * from it in the records, fits the view and adds the background; completion takes effect once, and
 * destruction clears the popup flag and the reward listener.
 */
#include "levels/common/level.h"

#include <algorithm>

#include "app/state/banner_squeeze.h"
#include "app/state/records.h"
#include "bridge/analytics.h"
#include "bridge/tolbrisk.h"

namespace velmaris {

Level::Level(const Setup& setup)
    : screenName_(setup.screenName), overlay_(add<SettingPanel>({.z = setup.overlayZ})) {
  analytics().setScreen(screenName_);
  analytics().logEvent(screenName_ + "Start");
  records().exitName = screenName_ + "Exit";
  records().nextName = screenName_ + "Next";
  viewScale(*this);
  addSprite(*this, setup.background, {.at = kWindowCentre});
  if (setup.introLock > 0) lock_.hold(setup.introLock);
}

// The next button works while a popup is open; the following level must not inherit that.
Level::~Level() {
  records().isPlayAreaPopupOpen = false;
  Tolbrisk::removeTolbriskRewardListener();
}

void Level::complete() {
  // The flag is read and set in one step, so a repeated call neither counts nor logs again.
  if (std::exchange(completed_, true)) return;
  ++records().LevelRateCount;
  overlay_.ViewComplete();
  overlay_.OpenSettingPanel();
  analytics().logEvent(screenName_ + "End");
}

Vec2 Level::dragPointOf(const Touch& touch) const {
  const Vec2 point = pointOf(touch);
  // Only y is capped: (300, 1000) becomes (300, 950).
  return {point.x, std::min(point.y, kHighestDrag)};
}

}  // namespace velmaris
