/*
 * A strip moves through phases, and pick reads the phase to decide what a touch means. From the
 * plate it is dragged to the nose; on the nose a tap tears it off. Three sprites stand for the one
 * strip, on the plate, in the hand and on the nose, and each handover shows one and hides or parks
 * another.
 */
#include "levels/spa/face/nose_strip.h"

#include "engine/text.h"

namespace velmaris {
namespace {
constexpr const char* kStrip = "char_spa_nosestrip1.png";
constexpr Vec2 kNose{380, 496};
constexpr Vec2 kPlateOffStage{-590, 355};
constexpr Vec2 kPlateOnStage{110, 355};
constexpr Vec2 kGrip{10, 50};
constexpr Vec2 kTip{-10, 0};

Action slideTo(Vec2 target) { return sequence(sound(kSpaSlideSound), moveTo(0.5F, target)); }

Action peel() {
  std::vector<std::string> frames;
  // Frame 1 is the picture already on the nose, so the peeling starts without a jump.
  for (int frame = 1; frame <= 6; ++frame) {
    frames.push_back(numbered("char_spa_nosestrip%d.png", frame));
  }
  return animate(0.2F, frames);
}
}  // namespace

NoseStrip::NoseStrip(SpaKit& kit)
    : SpaStep(kit),
      dirt_(addSprite(kit.face.layer, "char_spa_nosedirt.png", {.at = {390, 496}})),
      onNose_(addSprite(kit.face.layer, kStrip, {.at = {399, 492}, .opacity = 0})),
      plate_(addSprite(kit.level, "spa_Armview_Plate.png", {.at = kPlateOffStage, .z = 10})),
      onPlate_(addSprite(plate_, kStrip, {.at = {168, 42}})),
      carried_(addSprite(kit.level, kStrip, {.at = kParking, .z = kSpaCarriedZ})) {
  plate_.setFlippedX(true);
}

void NoseStrip::offer() {
  noseStripPhase_ = Phase::OnPlate;
  plate_.run(sequence(delay(0.3F), slideTo(kPlateOnStage)));
  kit_.hint.makeClear();
  kit_.hint.HandIndication_Action(0.8F, kNose + Vec2{0, 40}, kPlateOnStage + Vec2{30, 50});
}

bool NoseStrip::pick(const Touch& touch) {
  if (noseStripPhase_ == Phase::OnPlate && onPlate_.isUnder(touch)) {
    lift(kit_.level.pointOf(touch));
    return true;
  }
  if (noseStripPhase_ == Phase::OnNose && onNose_.isUnder(touch)) {
    tearOff();
    return true;
  }
  return false;
}

void NoseStrip::lift(Vec2 finger) {
  take();
  kit_.hint.stop();
  onPlate_.setOpacity(0);
  carried_.setPosition(finger);
  // The strip flies back to where the finger took it, and only then does the plate's own strip
  // reappear.
  homePoint_ = finger;
}

void NoseStrip::move(const Touch& touch) {
  carried_.setPosition(kit_.level.dragPointOf(touch) + kGrip);
  kit_.probe.moveTo(carried_.position() + kTip);
  // The strip on the nose is still transparent, but its box already serves as the target.
  if (kit_.probe.box().meets(cornerBox(onNose_, 60))) layOnNose();
}

void NoseStrip::goHome() {
  carried_.run(sequence(flightTo(homePoint_), call([this] { onPlate_.setOpacity(kOpaque); })));
}

void NoseStrip::layOnNose() {
  playSound("tape apply.mp3");
  // Ends the carry here, without goHome, because the strip stays on the nose instead of flying
  // back to the plate.
  kit_.carryState = CarryState::Idle;
  noseStripPhase_ = Phase::OnNose;
  park(carried_);
  onNose_.setOpacity(kOpaque);
  dirt_.hide();
  plate_.run(slideTo(kPlateOffStage));
  // When the clock calls back, the hint pulses 80 above the nose point, at y = 576.
  kit_.clock.TimerActionStart([this] { kit_.hint.pulseAt(0.5F, kNose + Vec2{0, 80}); });
}

void NoseStrip::tearOff() {
  playSound("spa_dark circle tape release.mp3");
  kit_.level.lock().restart(2);
  kit_.hint.stop();
  // No branch of pick matches this phase, so a second tap cannot tear the strip off again.
  noseStripPhase_ = Phase::TornOff;
  // The face mask becomes usable at once, while the strip is still peeling and sliding away to the
  // right.
  kit_.shelf.item(SpaTool::FaceMask).setOpacity(kUsable);
  onNose_.run(sequence(peel(), moveBy(0.5F, {1024, 0}), vanish(),
                       call([this] { kit_.reward.burstAt(kNose); })));
}

}  // namespace velmaris
