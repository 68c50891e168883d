/*
 * Fades four grazes one small step per move while a spray can is dragged over them. pick starts
 * the can, mist and sound, move does the healing, and release stops all three. A healed graze
 * leaves the list for good, so an empty list is the record that the step is done.
 */
#include "levels/spa/back/injury_spray.h"

#include <algorithm>
#include <array>

namespace velmaris {
namespace {
constexpr std::array<Vec2, 4> kInjuries{
    {{446.499F, 603.5F}, {334.499F, 494}, {458.499F, 401}, {343.499F, 310.5F}}};
constexpr Vec2 kCanOffset{0, 20};
constexpr Vec2 kNozzle{-50, 115};  // these two from the centre of the can
constexpr Vec2 kMist{-22, 110};
constexpr int kFadePerMove = 2;
constexpr int kHealedOpacity = 70;
}  // namespace

InjurySpray::InjurySpray(BackKit& kit, Node& back)
    : kit_(kit), mist_(addParticles(kit.level, "spraying.plist")) {
  for (const Vec2 position : kInjuries) {
    injuries_.push_back(&addSprite(back, "Bmv_BackInjury.png", {.at = position}));
  }
}

void InjurySpray::pick(Node& slot, Vec2 point) const {
  kit_.carried.pick("Bmv_SprayMove.png", point + kCanOffset, &slot);
  kit_.probe.setScale(kBroadProbe);
  mist_.restartAt(point + kCanOffset + kMist);
  kit_.sound.loop("spa_spray.mp3");
}

bool InjurySpray::move(Vec2 point) {
  // With the finger at (400, 300) the can is at (400, 320), the probe at (350, 435) and the mist
  // at (378, 430).
  const Vec2 can = point + kCanOffset;
  kit_.carried.moveTo(can);
  kit_.probe.moveTo(can + kNozzle);
  mist_.setPosition(can + kMist);

  const auto reached = std::ranges::find_if(
      injuries_, [this](const Sprite* injury) { return kit_.probe.meets(*injury); });
  if (reached == injuries_.end()) return false;
  Sprite& injury = **reached;
  // Only the first graze under the probe fades in a given move. From an opacity of 255 it takes 93
  // moves to reach 69, the first value not above 70.
  injury.setOpacity(injury.opacity() - kFadePerMove);
  if (injury.opacity() > kHealedOpacity) return false;

  injury.removeFromParent();
  injuries_.erase(reached);
  kit_.reward.sparkle();
  if (!isDone()) return false;
  release();
  kit_.level.praise();
  return true;
}

void InjurySpray::release() const {
  kit_.carried.putBack();
  kit_.sound.stop();
  mist_.stop();
}

}  // namespace velmaris
