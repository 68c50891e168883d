/*
 * Places two eye pads in a fixed order with a single carried sprite, then waits for the clock.
 * eyePadCount_ selects both the pad being aimed at and the setup of the carried sprite, and
 * countPad advances the two together. After the second pad the clock starts, and takeOff fades
 * pads and dark circles and offers the nose strip.
 */
#include "levels/spa/face/eye_pads.h"

#include <array>

namespace velmaris {
namespace {

struct Eye {
  const char* darkCircle;
  Vec2 darkCircleAt;
  const char* pad;
  Vec2 padAt;
  Vec2 grip;
  Vec2 tip;
};

constexpr std::array<Eye, 2> kEyes{{
    {"char_spa_darkcircle1.png",
     {280, 551},
     "spa_move_item_31.png",
     {280, 546},
     {25, 60},
     {-10, -10}},
    {"char_spa_darkcircle2.png",
     {488, 560},
     "spa_move_item_32.png",
     {488, 551},
     {-25, 60},
     {10, -10}},
}};

constexpr ShelfStep::Setup padFor(const Eye& eye) {
  return {.tool = SpaTool::EyePads,
          .picture = eye.pad,
          .grip = eye.grip,
          .tip = eye.tip,
          .itemStays = true};
}

}  // namespace

EyePads::EyePads(SpaKit& kit, NoseStrip& next) : ShelfStep(kit, padFor(kEyes[0])), next_(next) {
  for (const Eye& eye : kEyes) {
    darkCircles_.push_back(&addSprite(kit.face.layer, eye.darkCircle, {.at = eye.darkCircleAt}));
    pads_.push_back(&addSprite(kit.face.layer, eye.pad, {.at = eye.padAt, .opacity = 0}));
  }
}

void EyePads::work(const Touch& /*touch*/) {
  // The target is the pad itself, present at opacity 0 from the start. at throws once both pads
  // are counted, so no work may follow the second.
  Sprite& pad = *pads_.at(eyePadCount_);
  if (!kit_.probe.meets(pad)) return;
  letGo();
  playSound("put sound.mp3");
  pad.run(fadeIn(0.3F));
  carried_.setPosition(pad.position());
  // The carried pad fades out where the real one fades in. It is parked before fadeIn(0) makes it
  // opaque again, and countPad comes last so that the picture changes only after parking.
  carried_.run(sequence(fadeOut(0.3F), place(kParking), fadeIn(0), freeHand(),
                        call([this] { countPad(); })));
}

void EyePads::countPad() {
  if (++eyePadCount_ < kEyes.size()) {
    setup_ = padFor(kEyes.at(eyePadCount_));
    carried_.setPicture(setup_.picture);
    return;
  }
  item().setOpacity(kWaiting);
  kit_.clock.TimerActionStart([this] { takeOff(); });
}

void EyePads::takeOff() const {
  kit_.level.lock().restart(0.81F);
  for (Sprite* pad : pads_) pad->run(fadeOut(0.3F));
  for (Sprite* darkCircle : darkCircles_) darkCircle->run(fadeOut(0.3F));
  next_.offer();
}

}  // namespace velmaris
