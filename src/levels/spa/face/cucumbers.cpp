/*
 * Moves two cucumber slices from a plate to the eyes with one shared carried sprite. pick blanks a
 * slice on the plate and puts the carried one under the finger, and move lays it on the first free
 * eye it meets. If it goes home instead, the blanked slice is shown again. When both eyes are
 * covered the clock runs, and takeOff then drops the slices and makes the next tool usable.
 */
#include "levels/spa/face/cucumbers.h"

#include <algorithm>
#include <array>

namespace velmaris {
namespace {
constexpr const char* kCucumber = "char_spa_cucumber.png";
constexpr std::array<Vec2, 2> kSlices{{{123, 80}, {213, 80}}};
constexpr std::array<Vec2, 2> kEyes{{{272, 585}, {492, 585}}};
constexpr Vec2 kGrip{0, 50};
}  // namespace

Cucumbers::Cucumbers(SpaKit& kit)
    : SpaStep(kit),
      plate_(kit.shelf.item(SpaTool::CucumberPlate)),
      carried_(addSprite(kit.level, kCucumber, {.at = kParking, .z = kSpaCarriedZ})) {
  for (const Vec2 position : kSlices) {
    slices_.push_back(&addSprite(plate_, "spa_panel_item_10_1.png", {.at = position}));
  }
  for (const Vec2 position : kEyes) {
    onEyes_.push_back(&addSprite(kit.level, kCucumber, {.at = position, .z = 4, .hidden = true}));
  }
}

bool Cucumbers::pick(const Touch& touch) {
  const auto touched = std::ranges::find_if(
      slices_, [&touch](const Sprite* slice) { return isUsable(*slice) && slice->isUnder(touch); });
  if (!isUsable(plate_) || touched == slices_.end()) return false;
  take();
  cucumberSlice_ = *touched;
  cucumberSlice_->setOpacity(0);
  homePoint_ = kit_.level.pointOf(touch);
  // Home is the point touched, not the centre of the slice, so goHome flies back to where the
  // finger came down.
  carried_.setPosition(homePoint_);
  kit_.face.closeEyes();
  return true;
}

void Cucumbers::move(const Touch& touch) {
  carried_.setPosition(kit_.level.dragPointOf(touch) + kGrip);
  const auto reached = std::ranges::find_if(onEyes_, [this](const Sprite* eye) {
    // The visibility of the sprite on the eye is the only record of an eye being taken, so a
    // second slice passes over a covered one.
    return !eye->isVisible() && cornerBox(carried_, 30).meets(cornerBox(*eye, 60));
  });
  if (reached != onEyes_.end()) layOn(**reached);
}

void Cucumbers::goHome() {
  carried_.run(
      sequence(flightTo(homePoint_), call([this] { cucumberSlice_->setOpacity(kUsable); })));
}

void Cucumbers::layOn(Sprite& eye) {
  playSound("Spa_cucumber.mp3");
  kit_.carryState = CarryState::Idle;
  park(carried_);
  eye.show();
  kit_.face.eyesAreCovered = true;
  // After the first slice one eye is still free, so the plate stays usable and no clock starts.
  if (!std::ranges::all_of(onEyes_, &Node::isVisible)) return;
  plate_.setOpacity(kWaiting);
  kit_.clock.TimerActionStart([this] { takeOff(); });
}

void Cucumbers::takeOff() {
  kit_.face.eyesAreCovered = false;
  // The slices start to fall after 0.5 seconds, so the eyes open just as they begin to move.
  kit_.level.scheduleOnce(0.55F, [this] { kit_.face.reopenEyes(); });
  for (Sprite* cucumber : onEyes_) {
    cucumber->run(sequence(delay(0.5F), moveBy(0.5F, {0, -900}), fadeOut(0.5F)));
  }
  kit_.shelf.setOpacityAfter(0.5F, SpaTool::FruitWash, kUsable);
}

}  // namespace velmaris
