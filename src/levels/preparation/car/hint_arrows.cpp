/*
 * Makes ten arrow sprites once and reuses them: an arrow bobs over its target while it is wanted
 * and is parked when it isn't.
 */
#include "levels/preparation/car/hint_arrows.h"

#include "engine/actions.h"
#include "levels/common/conventions.h"

namespace velmaris {

HintArrows::HintArrows(Node& level) {
  for (HintArrow*& slot : arrows_) {
    slot = &addSprite(level, "common_ArrowIndication.png", {.at = kParking, .z = 1500});
    slot->setFlippedY(true);
  }
}

void HintArrows::HandIndication_Action(Vec2 point, int number) const {
  // The bob moves in steps from wherever the arrow is, so an old one has to stop first.
  arrow(number).stopActions();
  arrow(number).setPosition(point);
  arrow(number).run(forever(moveBy(0.6F, {0, -10}), moveBy(0.6F, {0, 10})));
}

void HintArrows::HandIndication_StopAction(int number) const {
  arrow(number).stopActions();
  park(arrow(number));
}

void HintArrows::hideAll() const {
  for (int number = 1; number <= std::ssize(arrows_); ++number) HandIndication_StopAction(number);
}

// Numbers run from 1 to 10; others make at() throw.
HintArrows::HintArrow& HintArrows::arrow(int number) const {
  return *arrows_.at(static_cast<std::size_t>(number - 1));
}

}  // namespace velmaris
