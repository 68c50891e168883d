#include "levels/spa/face/spa_popup.h"

#include "app/state/records.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
Action zoomTo(float scale) { return easeOut(0.4F, scaleTo(0.5F, scale)); }
}  // namespace

SpaPopup::SpaPopup(SpaKit& kit, const Placement& closeButton)
    : kit_(kit), closeButton_(addSprite(*this, "ClosePopupButton.png", closeButton)) {
  kit.popup = this;
  records().isPlayAreaPopupOpen = true;
  playSound("pop up Window open.mp3");
  run(zoomTo(1));
}

bool SpaPopup::pressesClose(const Touch& touch) const {
  if (!closeButton_.isUnder(touch)) return false;
  playSound("other_button.mp3");
  closeButton_.run(PressBounce());
  return true;
}

void SpaPopup::close() {
  if (kit_.popup != this) return;
  kit_.popup = nullptr;
  records().isPlayAreaPopupOpen = false;
  kit_.level.lock().restart(1);
  run(sequence(delay(kWaitBeforeShrinking), sound("pop up Window close.mp3"), zoomTo(0),
               removeSelf()));
}

}  // namespace velmaris
