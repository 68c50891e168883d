/*
 * Lays four stones on fixed spots in order, then lets them be tapped away in any order. placed_ is
 * both the number of stones laid and the index of the next one, so pick and move work on the same
 * stone without passing it along. Once all are laid, tap takes over and counts in tapped_.
 */
#include "levels/spa/back/hot_stones.h"

#include <array>

#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr std::array<Vec2, 4> kSpine{
    {{391.999F, 674.5F}, {391.999F, 547}, {391.999F, 420.5F}, {391.999F, 293}}};
}  // namespace

HotStones::HotStones(BackKit& kit, Node& back)
    : kit_(kit),
      hand_(addSprite(kit.level, "Common_hand.png",
                      {.at = kSpine[0] + Vec2{-10, 80}, .rotation = -180, .hidden = true})) {
  hand_.run(forever(jumpInPlace(0.5F, 10)));
  for (int number = 1; const Vec2 position : kSpine) {
    const Placement waiting{.at = position, .z = 1, .hidden = true};
    stones_.push_back({&addSprite(back, numbered("Bmv_CharTons%d.png", number++), waiting),
                       &addSprite(back, "Common_RoundIndication.png", waiting)});
    stones_.back().spot->run(pulse(1, 0.85F));
  }
}

void HotStones::pick(Vec2 point) const {
  // Throws once all four are laid, so the caller must check arePlaced before it picks.
  const Stone& next = stones_.at(placed_);
  kit_.carried.pick(next.sprite->picture(), point, nullptr);
  next.spot->show();
}

bool HotStones::move(Vec2 point) {
  const Stone& next = stones_.at(placed_);
  kit_.carried.moveTo(point);
  if (!kit_.carried.sprite().box().meets(next.spot->box())) return false;

  playSound("backSpa_stone put.mp3");
  release();
  next.sprite->show();
  ++placed_;
  if (arePlaced()) {
    kit_.cheer();
    hand_.show();
  }
  return true;
}

void HotStones::release() const {
  kit_.carried.putBack();
  for (const Stone& stone : stones_) stone.spot->hide();
}

bool HotStones::tap(const Touch& touch) {
  if (!arePlaced()) return false;
  for (Stone& stone : stones_) {
    if (stone.tapped || !stone.sprite->isUnder(touch)) continue;
    playSound("TapButton63.mp3");
    hand_.hide();
    stone.tapped = true;
    ++tapped_;
    // The count is already raised here, so the first and third stones tapped slide right, the
    // second and fourth left.
    stone.sprite->run(moveBy(1, {tapped_ % 2 == 1 ? 1000.0F : -1000.0F, 0}));
    return areGone();
  }
  return false;
}

void HotStones::reset() {
  for (const Stone& stone : stones_) {
    // A stone that is still sliding would come to rest away from its spot.
    stone.sprite->stopActions();
    stone.sprite->setPosition(stone.spot->position());
    stone.sprite->hide();
  }
  // With all stones gone the counters stay at 4, so arePlaced and areGone remain true and the
  // finished step survives a page turn.
  if (areGone()) return;
  for (Stone& stone : stones_) stone.tapped = false;
  placed_ = 0;
  tapped_ = 0;
  hand_.hide();
}

}  // namespace velmaris
