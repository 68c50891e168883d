/*
 * Moves a tub's backdrop and water up around the foot, runs the clock, then lowers both again. The
 * z values of -1 and 1 put one behind the foot and the other in front of it.
 */
#include "levels/nailcare/leg/leg_soak.h"

#include "engine/sprite.h"

namespace velmaris {
namespace {
constexpr float kDepth = 2 * kWindow.height;  // how far below its place the tub waits
constexpr Vec2 kBackdrop{384, 512 - kDepth};
constexpr Vec2 kWater{381.999F, 544 - kDepth};
}  // namespace

LegSoak::LegSoak(Level& level, Node& character, const RewardBurst& reward)
    : level_(level),
      reward_(reward),
      backdrop_(addSprite(character, "Legv_WaterBg.png", {.at = kBackdrop, .z = -1})),
      water_(addSprite(character, "Legv_Water.png", {.at = kWater, .z = 1})),
      clock_(level, {773, -127}) {}

void LegSoak::start() {
  playSound("TapButton63.mp3");
  moveTub(kDepth);
  clock_.TimerActionStart([this] {
    // Touches stay locked for 0.51 + 1.05 = 1.56 s, which covers the 0.5 s descent that begins
    // after the first delay.
    level_.lock().holdDuring(sequence(delay(0.51F), call([this] { drain(); }), delay(1.05F)));
  });
}

void LegSoak::drain() {
  moveTub(-kDepth);
  reward_.sparkle();
}

// The move is relative, so each rise needs a matching descent to bring the tub back to where the
// next start expects it.
void LegSoak::moveTub(float rise) const {
  for (Sprite* part : {&backdrop_, &water_}) part->run(moveBy(0.5F, {0, rise}));
}

}  // namespace velmaris
