/*
 * Slides a brush between its off-screen spot and the bride's side, and lends it to the shared
 * hand, which then passes each drag to onMoved and flies the brush back to kAtHand.
 */
#include "levels/styling/makeup/makeup_brush.h"

namespace velmaris {
namespace {
constexpr Vec2 kAway{-900, 345};
constexpr Vec2 kAtHand{100, 345};
}  // namespace

MakeupBrush::MakeupBrush(MakeupKit& kit, const std::string& picture, int z, Vec2 fromFinger)
    : kit_(kit),
      sprite_(addSprite(kit.level, picture, {.at = kAway, .z = z})),
      fromFinger_(fromFinger) {}

void MakeupBrush::bringIn() const {
  // A brush that is already at hand or still busy stays as it is, so a second load does not
  // restart the slide.
  if (sprite_.position() != kAtHand && !sprite_.isBusy()) sprite_.run(moveTo(0.5F, kAtHand));
}

void MakeupBrush::putAway() const {
  sprite_.stopActions();  // it may still be sliding in
  sprite_.setPosition(kAway);
}

bool MakeupBrush::pickUp(const Touch& touch) {
  if (sprite_.isBusy() || !sprite_.isUnder(touch)) return false;
  TapEffect(sprite_);
  kit_.hand.take({.tool = &sprite_,
                  .offset = fromFinger_,
                  .home = kAtHand,
                  .work = [this](const Touch& move) { onMoved(move); }},
                 touch);
  onPickedUp();
  return true;
}

}  // namespace velmaris
