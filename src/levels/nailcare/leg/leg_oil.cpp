/*
 * Lets the player carry an oil bottle to the foot, then takes over and plays the pouring as timed
 * actions on three sprites. The move that touches the cream's place starts it, and the level stays
 * locked until the bottle is back.
 */
#include "levels/nailcare/leg/leg_oil.h"

#include "engine/actions.h"

namespace velmaris {
namespace {
constexpr Vec2 kCream{401.499F, 535};
constexpr Vec2 kPouringBottle{481.5F, 578.5F};
constexpr Vec2 kBottleMouth{408.499F, 564};
constexpr float kUpright = 70;  // the picture shows the bottle tipped
}  // namespace

LegOil::LegOil(Level& level, Node& character, const Wash::Tools& tools)
    : level_(level),
      tools_(tools),
      cream_(addSprite(character, "Legv_OilCream.png", {.at = kCream, .hidden = true})),
      drop_(addSprite(character, "Legv_OilDrop.png",
                      {.at = kBottleMouth, .scale = 0.4F, .hidden = true})) {}

void LegOil::pick(Node& slot, Vec2 point) const {
  tools_.carried.pick("Legv_oliBottleC.png", point, &slot);
  tools_.carried.sprite().setRotation(kUpright);
}

bool LegOil::move(Vec2 point) {
  tools_.carried.moveTo(point);
  // The cream is still hidden here; its box serves as the target for the bottle.
  if (!tools_.carried.sprite().box().meets(cream_.box())) return false;
  pour();
  return true;
}

void LegOil::pour() {
  // Outlasts the pouring: 1 s to tip the bottle and three drips of 0.5 s end at 2.5 s, when finish
  // puts it back.
  level_.lock().hold(2.7F);
  tools_.carried.letGo();
  tools_.carried.sprite().run(together(rotateBy(1, -kUpright), moveTo(1, kPouringBottle)));
  cream_.setScale(0);
  cream_.run(sequence(delay(1), appear(), scaleTo(1.5F, 1)));

  // Each drip falls 20 and is then placed at the mouth again, so the next one starts from the same
  // point.
  const Action drip = sequence(appear(), call([this] { tools_.sound.play("drop1.mp3"); }),
                               moveBy(0.5F, {0, -20}), place(kBottleMouth));
  const auto finish = [this] {
    tools_.carried.putBack();
    level_.praise();
  };
  drop_.run(sequence(delay(1), repeat(3, drip), vanish(), call(finish)));
}

}  // namespace velmaris
