/*
 * Handles what the repair close-ups share: the close button, the flight of a dropped piece and the
 * timed closing that reports a finished repair to the garage.
 */
#include "levels/preparation/car/car_popup.h"

#include "app/state/records.h"

namespace velmaris {
namespace {

void stopEverythingIn(Node& node) {
  node.stopActions();
  for (const auto& child : node.children()) stopEverythingIn(*child);
}

}  // namespace

CarPopup::CarPopup(CarKit& kit, Outcome outcome) : kit_(kit), outcome_(std::move(outcome)) {
  setScale(0);
  kit_.dimmer.darken();
}

void CarPopup::addCloseButton(Vec2 position, std::function<void()> close) {
  close_ = std::move(close);
  closeButton_ = &addSprite(pieces_, "cv_close_btn.png", {.at = position});
}

void CarPopup::press(const Touch& touch, Vec2 point) {
  // addCloseButton() must have been called before the first press, as the pointer is null until
  // then.
  if (!closeButton_->isUnder(touch)) {
    pressPiece(touch, point);
    return;
  }
  hideHint();
  lockFor(2);
  CarKit::tap_sound();
  closeButton_->run(sequence(scaleTo(0.1F, 1.1F), scaleTo(0.1F, 1)));
  run(sequence(delay(0.3F), call(close_)));
}

void CarPopup::shrinkAway(OverlayFreed overlayFreed) {
  // Only the pieces are stopped; the closing sequence runs on the popup itself and is not
  // affected.
  stopEverythingIn(pieces_);
  kit_.probe.park();
  hideHint();
  report(outcome_.asItCloses);
  kit_.dimmer.clear();

  const auto shrunk = [this, overlayFreed] {
    // Frees the overlay 0.4 s sooner than gone() does.
    if (overlayFreed == OverlayFreed::OnceShrunk) records().isPlayAreaPopupOpen = false;
    report(outcome_.onceShrunk);
  };
  const auto gone = [this] {
    records().isPlayAreaPopupOpen = false;
    report(outcome_.onceGone);
  };
  // removeSelf() comes last because the callbacks before it still use this popup.
  run(sequence(shrinkPopup(), call(shrunk), delay(0.4F), call(gone), removeSelf()));
}

void CarPopup::report(const std::function<void()>& change) const {
  // Calling an empty std::function throws, so a popup that can be repaired needs all three
  // outcomes set.
  if (repaired_) change();
}

Action CarPopup::rewardAt(Vec2 point) const {
  return call([this, point] { kit_.ShowToolCompletePar(point); });
}

void CarPopup::sendBack(Node& piece, Vec2 home, const Action& arrival) const {
  kit_.probe.park();
  hideHint();
  // Covers the 0.5 s flight, so the piece cannot be grabbed in the air.
  lockFor(0.7F);
  piece.run(sequence(CarKit::flyBack(home), arrival));
}

}  // namespace velmaris
