/*
 * Water drops lie hidden on the face points until a wash shows them, one at a time or all together
 * with a trickle. The towel then slides in, and dragging it over visible drops hides them. When
 * none is left, the drops are reset, the towel leaves and the shelf page decides what comes next.
 */
#include "levels/spa/face/face_towel.h"

#include <algorithm>

namespace velmaris {
namespace {
constexpr Vec2 kOffStage{1240, 330};
constexpr Vec2 kHome{640, 330};
constexpr Vec2 kGrip{0, 60};
constexpr float kReach = 60;
constexpr int kSteamPage = 2;
constexpr int kCreamPage = 4;

Action trickle(std::size_t index) {
  const Vec2 point = kFacePoints.at(index);
  // Staggers the drops: index 0 waits 0.1 s, index 9 waits 1 s and index 10 waits 1.65 s.
  const float wait = static_cast<float>(index + 1) * (index < 10 ? 0.1F : 0.15F);
  const Vec2 fall{0, index < 5 ? -20.0F : -10.0F};
  return forever(fadeIn(0.2F), delay(wait), moveTo(5, point + fall), fadeOut(0.2F), place(point));
}
}  // namespace

FaceTowel::FaceTowel(SpaKit& kit)
    : SpaStep(kit),
      towel_(addSprite(kit.level, "Hv_TowelMove.png", {.at = kOffStage, .z = kSpaCarriedZ})) {
  for (const Vec2 point : kFacePoints) {
    drops_.push_back(
        &addSprite(kit.level, "Sv_WaterDrop.png", {.at = point, .z = 20, .hidden = true}));
  }
}

void FaceTowel::WaterDropShow() const {
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    drops_[i]->show();
    drops_[i]->run(trickle(i));
  }
}

void FaceTowel::bringOn(float wait) const {
  towel_.run(sequence(delay(wait), moveTo(0.5F, kHome)));
}

bool FaceTowel::pick(const Touch& touch) {
  if (!towel_.isUnder(touch) || towel_.isBusy()) return false;
  take();
  kit_.face.closeEyes();
  towel_.setPosition(kit_.level.pointOf(touch) + kGrip);
  return true;
}

void FaceTowel::move(const Touch& touch) {
  towel_.setPosition(kit_.level.dragPointOf(touch) + kGrip);
  // Takes the first visible drop in reach, so one move dries at most one drop.
  const auto reached = std::ranges::find_if(drops_, [this](const Sprite* drop) {
    return drop->isVisible() && drop->box().meets(cornerBox(towel_, kReach));
  });
  if (reached == drops_.end()) return;
  (*reached)->hide();
  kit_.sound.rubOver("towel rub.mp3", 0.79F);
  if (std::ranges::none_of(drops_, &Node::isVisible)) finish();
}

void FaceTowel::goHome() { towel_.run(sequence(moveTo(kSpaFlightHome, kHome), freeHand())); }

void FaceTowel::finish() {
  // The endless trickle can stop halfway down or half faded, so position and opacity are restored
  // for the next time the drops are shown.
  for (std::size_t i = 0; i < drops_.size(); ++i) {
    drops_[i]->stopActions();
    drops_[i]->setPosition(kFacePoints.at(i));
    drops_[i]->setOpacity(kOpaque);
  }
  letGo();
  kit_.sound.stop();
  kit_.face.reopenEyes();
  kit_.cheer();
  kit_.level.lock().hold(1);
  // The next step is offered last, after the towel has left and the hand is free.
  towel_.run(sequence(moveTo(0.3F, kHome), moveTo(0.5F, kOffStage), freeHand(),
                      call([this] { offerNextStep(); })));
}

void FaceTowel::offerNextStep() const {
  switch (kit_.shelf.pageIndex()) {
    case kSteamPage:
      return kit_.shelf.item(SpaTool::Tweezers).setOpacity(kUsable);
    case kCreamPage:
      return kit_.shelf.setOpacityAfter(kSpaHandOver, SpaTool::PowderPuff, kUsable);
    default:
      return kit_.shelf.SwipeLayer();
  }
}

}  // namespace velmaris
