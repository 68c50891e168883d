/*
 * Moves the hand through its states: taking a step makes it Carrying, letting go Settling, and
 * freeHand() Idle again.
 */
#include "levels/spa/face/spa_step.h"

namespace velmaris {

void SpaStep::release() {
  letGo();
  kit_.face.reopenEyes();
  kit_.sound.stop();
  kit_.hint.stop();
  goHome();
}

void SpaStep::take() {
  playSound("TapButton63.mp3");
  kit_.carryState = CarryState::Carrying;
  kit_.currentTool = this;
}

void SpaStep::letGo() const { kit_.carryState = CarryState::Settling; }

Action SpaStep::freeHand() const {
  return call([this] { kit_.carryState = CarryState::Idle; });
}

Action SpaStep::flightTo(Vec2 home) const {
  // The hand is freed last, so no touch can pick a tool still in flight.
  return sequence(moveTo(kSpaFlightHome, home), place(kParking), freeHand());
}

}  // namespace velmaris
