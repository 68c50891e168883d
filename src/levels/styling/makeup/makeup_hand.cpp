/*
 * Goes from Empty to Carrying to Returning and back; the grip stays stored during the flight,
 * because the tool's arrival still needs it.
 */
#include "levels/styling/makeup/makeup_hand.h"

namespace velmaris {

void MakeupHand::take(Grip grip, const Touch& touch) {
  grip_ = std::move(grip);
  state_ = State::Carrying;
  grip_.tool->setPosition(level_.pointOf(touch) + grip_.offset);
}

void MakeupHand::move(const Touch& touch) const {
  if (!isCarrying()) return;
  grip_.tool->setPosition(level_.dragPointOf(touch) + grip_.offset);
  grip_.work(touch);
}

void MakeupHand::release() {
  state_ = State::Returning;
  // A little longer than the 0.4 second flight, so the tool is home before the lock opens.
  level_.lock().hold(0.41F);
  grip_.tool->run(sequence(moveTo(0.4F, grip_.home), call([this] {
                             if (grip_.arrive) grip_.arrive();
                             state_ = State::Empty;
                           })));
}

}  // namespace velmaris
