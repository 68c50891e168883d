/*
 * Ties a popup's life to the kit. Building it registers it there and raises the flag in the
 * records; closing clears both at once, before the popup has shrunk and removed itself.
 */
#include "levels/spa/face/spa_popup.h"

#include "app/state/records.h"
#include "levels/common/popup_motion.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr float kEaseRate = 0.4F;
}  // namespace

SpaPopup::SpaPopup(SpaKit& kit, const Placement& closeButton)
    : kit_(kit), closeButton_(addSprite(*this, "ClosePopupButton.png", closeButton)) {
  kit.popup = this;
  records().isPlayAreaPopupOpen = true;
  run(growPopup(kEaseRate));
}

bool SpaPopup::pressesClose(const Touch& touch) const {
  if (!closeButton_.isUnder(touch)) return false;
  playSound("other_button.mp3");
  closeButton_.run(PressBounce());
  return true;
}

bool SpaPopup::close() {
  // A closing popup is no longer the registered one, so a second call cannot queue another
  // removal.
  if (kit_.popup != this) return false;
  kit_.popup = nullptr;
  records().isPlayAreaPopupOpen = false;
  kit_.level.lock().restart(1);
  run(sequence(delay(kWaitBeforeShrinking), shrinkPopup(kEaseRate), removeSelf()));
  return true;
}

}  // namespace velmaris
