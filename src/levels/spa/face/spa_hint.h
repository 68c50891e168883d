#pragma once

#include "engine/actions.h"
#include "engine/sprite.h"
#include "levels/common/conventions.h"

namespace velmaris {

// The hand that shows what to do next.
class SpaHint {
 public:
  SpaHint(Node& parent, float rotation)
      : hand_(addSprite(parent, "Common_hand.png",
                        {.at = kParking, .z = 50, .rotation = rotation})) {}

  // Leads from `start` to `goal` again and again. Where they are one point, it pulses there.
  void HandIndication_Action(float wait, Vec2 goal, Vec2 start) const {
    hand_.stopActions();
    hand_.setPosition(start);
    hand_.run(sequence(delay(wait), forever(fadeIn(0.5F), moveTo(1, goal), fadeOut(0.5F),
                                            moveTo(1, start), delay(0.2F))));
  }
  void pulseAt(float wait, Vec2 point) const { HandIndication_Action(wait, point, point); }
  // The next hint then fades in instead of showing at once.
  void makeClear() const { hand_.setOpacity(0); }
  void stop() const {
    hand_.stopActions();
    hand_.setOpacity(kOpaque);
    park(hand_);
  }

 private:
  Sprite& hand_;
};

}  // namespace velmaris
