/*
 * Leads the player through mixing a lip colour as a state machine on step_. press() picks a thing
 * up, drag() carries it, and letGo() sends it home if it never reached its target. Reaching the
 * target sets Watching, in which nothing can be taken or carried, until a callback at the end of
 * the animation opens the next step. The popup closes with the mixed colour after the last stir,
 * or with none from its close button.
 */
#include "levels/styling/makeup/lip_popup.h"

#include <algorithm>

#include "levels/common/conventions.h"

namespace velmaris {
namespace {

constexpr Vec2 kJugHome{603, 211};
constexpr Vec2 kSpoonHome{398, 390};
constexpr Vec2 kSpoonInBowl{223, 310};
constexpr Vec2 kBottleFromFinger{0, 60};
constexpr Vec2 kJugFromFinger{-60, -60};
constexpr Vec2 kSpoonFromFinger{-60, 0};
constexpr Vec2 kScoop{-50, 0};  // from the middle of the spoon
constexpr int kStirsPerStage = 20;

// These are points of the level.
constexpr Vec2 kBottleArrow{346, 350};
constexpr Vec2 kJugArrow{340, 365};
constexpr Vec2 kSpoonArrow{220, 325};
constexpr Rect kStirringArea{{150, 310}, {125, kWindow.height}};

Action easeHome(Vec2 home) { return easeIn(0.5F, moveTo(0.5F, home)); }

}  // namespace

LipPopup::LipPopup(MakeupKit& kit, Stirring& stirring, Close close)
    : kit_(kit),
      stirring_(stirring),
      close_(std::move(close)),
      closeButton_(addSprite(*this, "ClosePopupButton.png", {.at = {720, 880}})),
      bowl_(*this),
      spoon_(addSprite(*this, "makeup_lipspoon.png", {.at = kSpoonHome})),
      spoonInUse_(addSprite(*this, "makeup_lipspoon_use.png", {.at = kParking, .z = 10})),
      jug_(addSprite(*this, "makeup_lipWaterjug.png", {.at = kJugHome})),
      // Its layer undoes the lift: the arrow stands, and is met, at points of the level.
      arrow_(addSprite(addLayer(*this, {.at = kLift * -1, .z = 103}), "common_ArrowIndication.png",
                       {.scale = 0.7F, .rotation = 180, .hidden = true})) {
  addSprite(*this, "makeup_lipbg.png", {.at = kWindowCentre, .z = -1});
  for (int colour = 1; colour <= LipBottle::kColours; ++colour) {
    // A deque leaves its elements in place as it grows. That matters because the bottles'
    // callbacks capture their own address and bottle_ points at one of them.
    bottles_.emplace_back(*this, colour);
  }
}

void LipPopup::press(const Touch& touch) {
  const Vec2 point = toLocal(touch.location);
  if (step_ == Step::ChooseBottle) takeBottle(touch);
  if (step_ == Step::JugReady && jug_.isUnder(touch)) takeJug(point);
  if (step_ == Step::SpoonReady && spoon_.isUnder(touch)) takeSpoon(point);
  // Tested whatever the step is, so the popup can be left at any time. The busy check keeps a
  // second tap from closing it twice.
  if (closeButton_.isUnder(touch) && !closeButton_.isBusy()) {
    playSound("other_button.mp3");
    closeButton_.run(sequence(PressBounce(0.15F), call([this] { close_(std::nullopt); })));
  }
}

void LipPopup::drag(const Touch& touch) {
  Vec2 point = toLocal(touch.location);
  point.y = std::min(point.y, Level::kHighestDrag);
  if (step_ == Step::BottleInHand) {
    carryBottle(point);
  } else if (step_ == Step::JugInHand) {
    carryJug(point);
  } else if (step_ == Step::SpoonInHand) {
    carrySpoon(point);
  } else if (step_ == Step::Stirring && kStirringArea.contains(kit_.level.dragPointOf(touch))) {
    // The area is tested in points of the level, but the spoon moves in the popup's own.
    stir(point);
  }
}

// While stirring, only the arrow is touched here, so the finger can lift and go on later.
void LipPopup::letGo() {
  hideArrow();
  if (step_ == Step::BottleInHand) {
    // No other bottle can be taken until this one is back on its shelf.
    step_ = Step::Watching;
    bottle_->putBack([this] { step_ = Step::ChooseBottle; });
  } else if (step_ == Step::JugInHand) {
    step_ = Step::JugReady;
    // The step is open again at once, so the lock covers the ride home of 0.5 seconds.
    kit_.level.lock().restart(0.6F);
    jug_.run(easeHome(kJugHome));
  } else if (step_ == Step::SpoonInHand) {
    step_ = Step::SpoonReady;
    kit_.level.lock().restart(0.6F);
    // The spoon in use rides home and is parked, and only then does the resting one show in its
    // place.
    spoonInUse_.run(
        sequence(easeHome(kSpoonHome), place(kParking), call([this] { spoon_.show(); })));
  }
}

void LipPopup::takeBottle(const Touch& touch) {
  for (const LipBottle& bottle : bottles_) {
    if (!bottle.sprite().isUnder(touch)) continue;
    bottle_ = &bottle;
    bottle.take(toLocal(touch.location));
    step_ = Step::BottleInHand;
    ShowArrowIndication(kBottleArrow);
    return;
  }
}

void LipPopup::carryBottle(Vec2 point) {
  bottle_->sprite().setPosition(point + kBottleFromFinger);
  if (!bottle_->sprite().box().meets(arrow_.box())) return;
  hideArrow();
  step_ = Step::Watching;
  // The jug waits for the bottle to be back at 2.8 seconds. The sparkle comes sooner, with the end
  // of the last drop at 2.1.
  bottle_->pour([this] { invite(Step::JugReady, jug_); });
  bowl_.drip(bottle_->colour(), [this] { kit_.reward.sparkleAt(LipBowl::kCentre); });
}

void LipPopup::takeJug(Vec2 point) {
  // Ends the pulse that invite() started, which would otherwise go on in the hand.
  jug_.stopActions();
  TapEffect(jug_);
  jug_.setPosition(point + kJugFromFinger);
  step_ = Step::JugInHand;
  ShowArrowIndication(kJugArrow);
}

void LipPopup::carryJug(Vec2 point) {
  jug_.setPosition(point + kJugFromFinger);
  // The target is the bowl's own hidden jug, not the arrow as for the bottle and the spoon.
  if (!jug_.box().meets(bowl_.pouringBox())) return;
  hideArrow();
  step_ = Step::Watching;
  // From here the bowl's jug takes over and does the pouring.
  jug_.hide();
  bowl_.pourWater([this] {
    // Cuts off the sound of the water when the stream ends.
    audio().stopAllEffects();
    kit_.reward.sparkleAt(LipBowl::kCentre);
    invite(Step::SpoonReady, spoon_);
  });
}

void LipPopup::takeSpoon(Vec2 point) {
  spoon_.stopActions();
  TapEffect(spoon_);
  spoon_.hide();
  spoonInUse_.setPosition(point + kSpoonFromFinger);
  step_ = Step::SpoonInHand;
  ShowArrowIndication(kSpoonArrow);
}

void LipPopup::carrySpoon(Vec2 point) {
  spoonInUse_.setPosition(point + kSpoonFromFinger);
  // Only the scoop has to reach the arrow, not the handle.
  if (!Rect{spoonInUse_.position() + kScoop, kMakeupTip}.meets(arrow_.box())) return;
  hideArrow();
  step_ = Step::Watching;
  const auto dip = [this] {
    // Puts the spoon behind the front of the bowl, which is at 5. Stirring opens only after this,
    // so a drag cannot disturb the dip.
    spoonInUse_.setZ(1);
    step_ = Step::Stirring;
  };
  spoonInUse_.run(sequence(place({290, 295}),
                           together(rotateTo(0.3F, -90), moveTo(0.3F, kSpoonInBowl)), call(dip)));
}

void LipPopup::stir(Vec2 point) {
  spoonInUse_.setPosition(point - Vec2{0, 60});
  // The count outlasts the popup. From 0, stir 20 makes the mix streaky and stir 40 finishes it.
  // From 30, it turns streaky at 40 and is finished at 80.
  const int stirs = ++stirring_.count;
  stirring_.sound.rubOver("mixing.mp3", 1.73F);
  if (bowl_.mix() == LipBowl::Mix::Unstirred) {
    if (stirs % kStirsPerStage == 0) bowl_.setMix(LipBowl::Mix::Streaky);
  } else if (stirs % (2 * kStirsPerStage) == 0) {
    finishMix();
  }
}

void LipPopup::finishMix() {
  audio().stopAllEffects();
  stirring_.sound.ResetSFX();
  // Keeps further drags from stirring, and so from finishing twice.
  step_ = Step::Watching;
  bowl_.setMix(LipBowl::Mix::Smooth);
  kit_.reward.sparkleAt(LipBowl::kCentre);
  // The spoon gets back its place in front only once it is upright, and then leaves the bowl. The
  // popup closes when it is home.
  spoonInUse_.run(sequence(together(rotateTo(0.3F, 0), moveTo(0.3F, kSpoonInBowl)),
                           call([this] { spoonInUse_.setZ(10); }), easeHome(kSpoonHome),
                           call([this] { close_(bowl_.colour()); })));
}

void LipPopup::invite(Step step, Node& thing) {
  step_ = step;
  thing.run(pulse(0.3F, 1.05F));
}

// The arrow is also the target that the bottle and the spoon are tested against, so moving its
// point moves the place where they take effect.
void LipPopup::ShowArrowIndication(Vec2 point) const {
  arrow_.setPosition(point);
  arrow_.show();
  arrow_.run(pulse(0.5F, 0.8F, 0.7F));
}

void LipPopup::hideArrow() const {
  arrow_.stopActions();
  arrow_.hide();
}

}  // namespace velmaris
