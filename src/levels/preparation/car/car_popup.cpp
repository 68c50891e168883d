#include "levels/preparation/car/car_popup.h"

#include "app/state/records.h"

namespace velmaris {
namespace {

void stopEverythingIn(Node& node) {
  node.stopActions();
  for (const auto& child : node.children()) stopEverythingIn(*child);
}

}  // namespace

CarPopup::CarPopup(CarKit& kit, Outcome outcome, Manner manner)
    : kit_(kit), outcome_(std::move(outcome)), manner_(manner) {
  setScale(0);
  kit_.dimmer.run(fadeIn(0.5F));
}

void CarPopup::addCloseButton(Vec2 position) {
  closeButton_ = &addSprite(pieces_, "cv_close_btn.png", {.at = position});
}

void CarPopup::press(const Touch& touch, Vec2 point) {
  if (!closeButton_->isUnder(touch)) {
    pressPiece(touch, point);
    return;
  }
  hideHint();
  lockFor(2);
  CarKit::tap_sound();
  closeButton_->run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.1F, 1)));
  run(sequence(delay(0.3F), call([this] { close(); })));
}

void CarPopup::closeRepaired() {
  repaired_ = true;
  close();
}

void CarPopup::close() {
  stopEverythingIn(pieces_);
  hideHint();
  // Either lock outlasts the popup, so no touch reaches it from here on.
  if (manner_.keepsEarlierLocks) {
    lockFor(1.5F);
  } else {
    kit_.level.lock().restart(1);
  }
  report(outcome_.asItCloses);
  kit_.dimmer.run(fadeOut(0.5F));

  const auto shrunk = [this] {
    if (!manner_.holdsOverlayUntilGone) records().isPlayAreaPopupOpen = false;
    report(outcome_.onceShrunk);
  };
  const auto gone = [this] {
    records().isPlayAreaPopupOpen = false;
    report(outcome_.onceGone);
  };
  run(sequence(sound("pop up Window close.mp3"), easeOut(0.5F, scaleTo(0.5F, 0)), call(shrunk),
               delay(0.4F), call(gone), removeSelf()));
}

void CarPopup::report(const std::function<void()>& change) const {
  if (repaired_) change();
}

Action CarPopup::rewardAt(Vec2 point) const {
  return call([this, point] { kit_.ShowToolCompletePar(point); });
}

void CarPopup::sendBack(Node& piece, Vec2 home, const Action& arrival) const {
  hideHint();
  lockFor(0.7F);
  piece.run(sequence(CarKit::flyBack(home), arrival));
}

}  // namespace velmaris
