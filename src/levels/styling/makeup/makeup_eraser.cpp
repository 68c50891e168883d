/*
 * Puts a cotton pad into the hand in place of a tool from the strip and fades the chosen part a
 * little with each move that touches it, until the rest is taken off at once.
 */
#include "levels/styling/makeup/makeup_eraser.h"

#include "levels/common/conventions.h"

namespace velmaris {
namespace {
constexpr Vec2 kFromFinger{0, 60};
constexpr Vec2 kRubsAt{0, 30};   // from the middle of the pad
constexpr int kRubbedOut = 100;  // the opacity at which the rest goes at once
}  // namespace

MakeupEraser::MakeupEraser(MakeupKit& kit)
    : kit_(kit), pad_(addSprite(kit.level, "makeup_eraser_use.png", {.at = kParking, .z = 15})) {}

void MakeupEraser::pickUp(MakeupSlot target, Node& tool, Vec2 home, const Touch& touch) {
  tool.hide();
  const auto putBack = [this, &tool] {
    park(pad_);
    tool.show();
  };
  kit_.hand.take({.tool = &pad_,
                  .offset = kFromFinger,
                  .home = home,
                  .work = [this, target](const Touch&) { DownOpacity(target); },
                  .arrive = putBack},
                 touch);
}

void MakeupEraser::DownOpacity(MakeupSlot target) const {
  const MakeupBride& bride = kit_.bride;
  Sprite& part = bride.part(target);
  const Rect rubbed{pad_.position() + kRubsAt, kMakeupTip};
  if (!rubbed.meets(part.box()) || part.opacity() < kRubbedOut) return;
  // One step for each touching move: a part at opacity 180 needs 80 of them to come down to 100.
  part.setOpacity(part.opacity() - 1);
  // The bride's base lashes gain exactly what the applied ones lose.
  if (target == MakeupSlot::Eyelash) bride.baseLashes.setOpacity(bride.baseLashes.opacity() + 1);
  if (part.opacity() > kRubbedOut) return;

  bride.takeOff(target);
  // release() leaves the stored grip in place, so this callback is not destroyed while it runs.
  kit_.hand.release();
  kit_.reward.sparkleAt(part.position());
}

}  // namespace velmaris
