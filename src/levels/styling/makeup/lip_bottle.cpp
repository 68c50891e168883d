/*
 * Animates one bottle and its stopper from the shelf to the finger and back. take() comes first,
 * then either pour() or putBack(). Bottle and stopper run on separate timelines, so the delays
 * given to stopperAfter() have to match the bottle's moves.
 */
#include "levels/styling/makeup/lip_bottle.h"

#include "engine/text.h"
#include "levels/styling/makeup/makeup_kit.h"

namespace velmaris {
namespace {

constexpr int kShelvedZ = 2;
constexpr int kHeldZ = 10;
constexpr Vec2 kUpright{340, 375};  // over the bowl
constexpr Vec2 kTipped{310, 380};

// Two rows of four: colour 6 is in column (6 - 1) % 4 = 1, so x is 293, and in the lower row at
// 648.
Vec2 shelfPlace(int colour) {
  return {133 + 160 * static_cast<float>((colour - 1) % 4), colour <= 4 ? 838.0F : 648.0F};
}

}  // namespace

LipBottle::LipBottle(Node& popup, int colour)
    : colour_(colour),
      home_(shelfPlace(colour)),
      bottle_(addSprite(popup, numbered("makeup_lipbottle_%d.png", colour),
                        {.at = home_, .z = kShelvedZ})),
      stopper_(addSprite(popup, numbered("makeup_lipbottle_%d_1.png", colour), {.at = home_})) {}

void LipBottle::take(Vec2 point) const {
  TapEffect(bottle_);
  bottle_.setZ(kHeldZ);
  bottle_.setPosition(point);
  stopper_.run(sequence(together(jumpInPlace(0.3F, 20), moveBy(0.3F, {0, 80})),
                        moveTo(0.3F, home_ + Vec2{80, -100})));
}

void LipBottle::pour(std::function<void()> done) const {
  // The bottle is home after 0.3 + 1.4 + 0.3 + 0.5 = 2.5 seconds, just as the stopper lands (2.2 +
  // 0.3). `done` follows at 2.8.
  bottle_.run(sequence(place(kUpright), together(rotateTo(0.3F, -70), moveTo(0.3F, kTipped)),
                       stepBack(), delay(1.4F), together(rotateTo(0.3F, 0), moveTo(0.3F, kUpright)),
                       moveTo(0.5F, home_), delay(0.3F), call(std::move(done))));
  stopperAfter(2.2F);
}

void LipBottle::putBack(std::function<void()> done) const {
  // The stopper lands at 0.8 seconds, well before `done` at 1.3.
  bottle_.run(sequence(moveTo(0.5F, home_), delay(0.8F), stepBack(), call(std::move(done))));
  stopperAfter(0.5F);
}

void LipBottle::stopperAfter(float seconds) const {
  stopper_.scheduleOnce(seconds, [this] {
    stopper_.stopActions();  // after a mere tap it is still falling, and would miss the neck
    stopper_.run(moveTo(0.3F, home_));
  });
}

Action LipBottle::stepBack() const {
  return call([this] { bottle_.setZ(kShelvedZ); });
}

}  // namespace velmaris
