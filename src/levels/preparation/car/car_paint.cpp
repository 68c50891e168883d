/*
 * Brings in the paint pots and repaints the car with the next pattern at each accepted tap.
 * enter() has to run first, since the pots wait unseen 1500 to the right.
 */
#include "levels/preparation/car/car_paint.h"

#include "engine/text.h"

namespace velmaris {
namespace {
constexpr Vec2 kPots{624, 90};
constexpr int kPatterns = 7;
}  // namespace

CarPaint::CarPaint(CarKit& kit, Sprite& car)
    : kit_(kit),
      car_(car),
      pots_(addSprite(kit.level, "Car_paint_Tool.png",
                      {.at = kPots + Vec2{1500, 0}, .z = 50, .opacity = 0})) {}

void CarPaint::enter() const {
  pots_.setOpacity(kUsable);
  pots_.run(moveTo(0.8F, kPots));
}

void CarPaint::press(const Touch& touch) {
  if (!isUsable(pots_) || pots_.isBusy() || !pots_.isUnder(touch)) return;
  CarKit::tap_sound();
  // The paint goes on after 0.4 s and complete() follows 0.3 s later; the pots are busy
  // throughout, so further taps are ignored.
  pots_.run(sequence(scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1), call([this] { paint(); }), delay(0.3F),
                     call([this] { kit_.level.complete(); })));
}

void CarPaint::paint() {
  // Cycles through 1 to 7: the initial 0 gives 1, and 7 % 7 + 1 returns to 1.
  pattern_ = pattern_ % kPatterns + 1;
  car_.setPicture(numbered("cv_car_pattern_%d.png", pattern_));
  kit_.paintBurst.restartAt({384, 564});
  playSound("PARTICLE1.mp3");
  kit_.level.praise();
}

}  // namespace velmaris
