/*
 * Turns touches on a picture into phases for one handler. Only a touch that begins on the showing
 * button is claimed.
 */
#include "engine/button.h"

namespace velmaris {

Button::Button(const std::string& picture, Handler handler)
    : Sprite(picture), handler_(std::move(handler)) {}

bool Button::onTouchesBegan(const Touch& touch) {
  if (!isShowing() || !isUnder(touch)) return false;
  report(TouchPhase::Began);
  return true;
}

void Button::onTouchesMoved(const Touch& /*touch*/) { report(TouchPhase::Moved); }

void Button::onTouchesEnded(const Touch& touch) {
  // The button is tested again on release, so one hidden during the touch reports Cancelled as
  // well.
  report(isShowing() && isUnder(touch) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Button::onTouchesCancelled(const Touch& /*touch*/) { report(TouchPhase::Cancelled); }

void Button::report(TouchPhase phase) const {
  if (handler_) handler_(phase);
}

}  // namespace velmaris
