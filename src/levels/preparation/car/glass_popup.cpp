/*
 * Runs the headlight repair as a chain of steps held in step_. A press, drag or release counts
 * when it matches the current step. Finishing a step sets Waiting, which turns input away while
 * the piece's animation plays, and that animation opens the next step near its end. The globe and
 * the bulb are dragged to their targets, while the wires and switches need one press. The green
 * switch lights the lamp, which marks the repair and closes the popup.
 */
#include "levels/preparation/car/glass_popup.h"

namespace velmaris {
namespace {
constexpr Vec2 kBoard{384, 584};
constexpr Vec2 kHolder{105, 612};
constexpr Vec2 kGlobeHome{573, 576};
constexpr Vec2 kBulbHome{408, 636};
constexpr Vec2 kBulbSeat{237, 604};
constexpr Vec2 kGlobePickOffset{0, 60};  // these four from the finger
constexpr Vec2 kGlobeDragOffset{-50, 60};
constexpr Vec2 kBulbOffset{110, 40};
constexpr Vec2 kBulbCap{-50, 50};
constexpr Rect kGlobeTarget{{401, 603}, {50, 50}};
constexpr Rect kHolderMouth{{145, 613}, {20, 20}};
// The bulb sits between two holder pictures: cv_holder_2 at 4 behind it and cv_holder_1 at 6 in
// front.
constexpr int kBulbZ = 5;
constexpr int kHolderZ = 6;
}  // namespace

GlassPopup::GlassPopup(CarKit& kit, Outcome outcome)
    : CarPopup(kit, std::move(outcome)),
      glow_(addSprite(pieces(), "cv_bulb_4.png", {.at = {237, 605}, .opacity = 0})),
      bulb_(addSprite(pieces(), "cv_bulb_2.png", {.at = kBulbHome, .z = kBulbZ})),
      globe_(addSprite(pieces(), "cv_bulb_3.png", {.at = kGlobeHome})),
      holder_(addSprite(pieces(), "cv_holder_1.png", {.at = kHolder, .z = kHolderZ})),
      redWire_(addSprite(pieces(), "cv_red_wire.png", {.at = {23, 344}})),
      greenWire_(addSprite(pieces(), "cv_green_wire.png", {.at = {734, 343}})),
      greenSwitch_(addSprite(pieces(), "cv_green_off.png", {.at = {503, 441}})),
      redSwitch_(addSprite(pieces(), "cv_red_off.png", {.at = {185, 431}})) {
  create_glass_popup();
  // step_ stays Waiting until the popup has grown, so an earlier press does nothing.
  run(sequence(growPopup(), offer(Step::Globe, {598, 620})));
}

void GlassPopup::create_glass_popup() {
  addSprite(pieces(), "cv_bulb_popup.png", {.at = kBoard, .z = -1});
  addSprite(pieces(), "cv_holder_2.png", {.at = kHolder, .z = kBulbZ - 1});
  addCloseButton({685, 790}, [this] { close_glass_popup(); });
}

void GlassPopup::close_glass_popup() {
  lockFor(1.5F);
  shrinkAway(OverlayFreed::OnceShrunk);
}

void GlassPopup::pressPiece(const Touch& touch, Vec2 point) {
  if (step_ == Step::Globe && globe_.isUnder(touch)) {
    pick(globe_, point + kGlobePickOffset, Step::CarryingGlobe, {448, 643});
  } else if (step_ == Step::Bulb && bulb_.isUnder(touch)) {
    pick(bulb_, point + kBulbOffset, Step::CarryingBulb, {159, 705});
  } else if (step_ == Step::RedWire && redWire_.isUnder(touch)) {
    // The offer is built here but changes nothing until the wire's sequence reaches it.
    plugIn(redWire_, {80, 372}, {155, 415}, offer(Step::GreenWire, {643, 440}));
  } else if (step_ == Step::GreenWire && greenWire_.isUnder(touch)) {
    plugIn(greenWire_, {643, 369}, {537, 420}, offer(Step::RedSwitch, {179, 494}));
  } else if (step_ == Step::RedSwitch && redSwitch_.isUnder(touch)) {
    switchOn(redSwitch_, "cv_red_on.png",
             sequence(delay(0.3F), offer(Step::GreenSwitch, {501, 496})));
  } else if (step_ == Step::GreenSwitch && greenSwitch_.isUnder(touch)) {
    // Nothing is left to do after this switch and lightUp() closes the popup itself, so the close
    // button goes first.
    withdrawCloseButton();
    lockFor(2);
    switchOn(greenSwitch_, "cv_green_on.png",
             sequence(delay(0.5F), call([this] { glow_.run(lightUp()); })));
  }
}

void GlassPopup::drag(Vec2 point) {
  if (step_ == Step::CarryingGlobe) {
    globe_.setPosition(point + kGlobeDragOffset);
    globe_.setZ(25);
    // The globe snaps in as soon as it meets its target, with the finger still down. The release
    // that follows finds no carrying step and does nothing.
    if (cornerBox(globe_, 50).meets(kGlobeTarget)) fitGlobe();
  } else if (step_ == Step::CarryingBulb) {
    bulb_.setPosition(point + kBulbOffset);
    // The test goes by the bulb's cap, 160 left of the sprite's position and 10 above it, not by
    // the whole picture.
    kit().probe.moveTo(point + kBulbCap);
    if (kit().probe.box().meets(kHolderMouth)) screwBulbIn();
  }
}

void GlassPopup::release() {
  if (step_ == Step::CarryingGlobe) {
    step_ = Step::Globe;
    sendBack(globe_, kGlobeHome);
  } else if (step_ == Step::CarryingBulb) {
    step_ = Step::Bulb;
    sendBack(bulb_, kBulbHome);
  }
}

void GlassPopup::pick(Sprite& piece, Vec2 position, Step carrying, Vec2 hint) {
  step_ = carrying;
  CarKit::tap_sound();
  piece.setPosition(position);
  showHint(hint);
}

void GlassPopup::fitGlobe() {
  finishStep();
  // The globe lands at {406, 637}, almost on the bulb's home at {408, 636}, and gives way to a new
  // bulb picture. From here on bulb_ is the one piece left to carry.
  globe_.run(sequence(sound("put sound.mp3"), easeIn(0.5F, moveTo(0.7F, {406, 637})),
                      scaleTo(0.15F, 1.1F), sound("Screw driver put.mp3"),
                      easeIn(0.4F, scaleTo(0.15F, 1)), delay(0.2F), vanish(),
                      call([this] { bulb_.setPicture("cv_bulb_1.png"); }), rewardAt({455, 600}),
                      offer(Step::Bulb, {382, 710})));
}

void GlassPopup::screwBulbIn() {
  finishStep();
  // Keeps the bulb under the holder's front picture, so that it slides in behind it.
  bulb_.setGlobalZ(kBulbZ);
  holder_.setGlobalZ(kHolderZ);
  playSound("put sound.mp3");
  // A quick hand has plugged the wire in before its hint is due.
  const auto hintAtWire = [this] {
    if (step_ == Step::RedWire) showHint({96, 418});
  };
  // The step opens 0.4 s before the arrow is due, where offer() would do both at once. That gap is
  // why hintAtWire looks at step_ again.
  bulb_.run(sequence(moveTo(0.3F, {317, 584}), sound("screw_bulb.mp3"),
                     easeOut(0.5F, moveTo(0.7F, kBulbSeat)), rewardAt(kBulbSeat),
                     call([this] { step_ = Step::RedWire; }), delay(0.4F), call(hintAtWire)));
}

// The waits and the move add up to 1.5 s, longer than the 0.5 s lock. For the rest of that time
// Waiting turns presses away.
void GlassPopup::plugIn(Sprite& wire, Vec2 socket, Vec2 spark, const Action& next) {
  finishStep();
  lockFor(0.5F);
  playSound("click_wires.mp3");
  wire.run(sequence(delay(0.2F), sound("connect_heart_wire_1.mp3"),
                    easeIn(0.5F, moveTo(0.7F, socket)), delay(0.4F), rewardAt(spark), delay(0.2F),
                    next));
}

void GlassPopup::switchOn(Sprite& toggle, const char* picture, const Action& next) {
  finishStep();
  playSound("light_on.mp3");
  toggle.setPicture(picture);
  toggle.run(sequence(delay(0.4F), rewardAt(toggle.position()), next));
}

// Meant for glow_, which starts at opacity 0 and so has something to fade in. The closing waits
// 1.2 s after the burst.
Action GlassPopup::lightUp() {
  const auto succeed = [this] {
    markRepaired();
    kit().paintBurst.restartAt(kBoard);
    playSound("GOOD_JOB.mp3");
  };
  return sequence(sound("light on 2.mp3"), fadeIn(1.5F), rewardAt({238, 609}), call(succeed),
                  delay(1.2F), call([this] { close_glass_popup(); }));
}

// The step and the hint change when the returned action runs, not when offer() is called.
Action GlassPopup::offer(Step step, Vec2 hint) {
  return call([this, step, hint] {
    step_ = step;
    showHint(hint);
  });
}

// Has to come before a piece's animation starts: the next drag would otherwise fit the same piece
// again.
void GlassPopup::finishStep() {
  step_ = Step::Waiting;
  hideHint();
}

}  // namespace velmaris
