/*
 * Plays what falls into the bowl and remembers the colour and how far it is mixed. drip() comes
 * first, since the colour it stores names the dye's pictures at every later stage. setMix() then
 * changes the dye's picture and thins the water over it as the stirring goes on.
 */
#include "levels/styling/makeup/lip_bowl.h"

#include "engine/actions.h"
#include "engine/text.h"

namespace velmaris {
namespace {
constexpr Vec2 kDropStart{258, 362};
constexpr int kHalfMixedWater = 150;
}  // namespace

LipBowl::LipBowl(Node& popup)
    : dye_(popup.add<Sprite>({.at = {209, 217}, .z = 1, .opacity = 0})),
      water_(popup.add<ProgressBar>({.at = {198, 200}, .z = 1}, "lip_water_inbowl.png",
                                    ProgressBar::Fill::Upwards)),
      jug_(addSprite(popup, "spa_waterjug_ani_1.png", {.at = {340, 435}, .z = 1, .hidden = true})),
      stream_(
          addSprite(popup, "spa_waterfall_ani_1.png", {.at = {230, 340}, .z = 1, .hidden = true})),
      drop_(popup.add<Sprite>({.at = kDropStart, .z = 3, .opacity = 0})) {
  addSprite(popup, "makeup_lipbowl.png", {.at = kCentre});
  // The front goes over the dye, the water and the drops, so that they seem to be inside.
  addSprite(popup, "makeup_lipbowl_front.png", {.at = kCentre, .z = 5});
}

void LipBowl::drip(int colour, std::function<void()> done) {
  colour_ = colour;
  // Needs colour_ to be set already: colour 3 unstirred gives makeup_lipwatercolor_3_1.png.
  setMix(Mix::Unstirred);
  drop_.setPicture(numbered("makeup_lipbottle_drop_%d.png", colour));
  // Each fall ends back at the start, still faded out, ready for the next. Three falls of 0.6
  // seconds after a wait of 0.3 bring `done` at 2.1, when the dye has been full since 1.5.
  const Action fall = sequence(sound("drop1.mp3"), fadeIn(0.3F),
                               together(moveBy(0.3F, {0, -100}), fadeOut(0.3F)), place(kDropStart));
  drop_.run(sequence(delay(0.3F), repeat(3, fall), call(std::move(done))));
  dye_.run(sequence(delay(0.3F), fadeIn(1.2F)));
}

void LipBowl::pourWater(std::function<void()> done) const {
  jug_.run(sequence(appear(), delay(0.2F),
                    animate(0.4F, {"spa_waterjug_ani_2.png", "spa_waterjug_ani_3.png"}), vanish()));
  stream_.run(sequence(appear(), delay(0.2F), sound("liquid_3sec.mp3"),
                       animate(0.4F, {"spa_waterfall_ani_2.png", "spa_waterfall_ani_3.png"}),
                       vanish(), call(std::move(done))));
  water_.run(sequence(delay(0.2F), progress(0.8F, 0, 100)));
}

void LipBowl::setMix(Mix mix) {
  mix_ = mix;
  dye_.setPicture(numbered("makeup_lipwatercolor_%d_%d.png", colour_, static_cast<int>(mix)));
  // Unstirred leaves the water alone. Streaky lets the dye show through it, and Smooth leaves the
  // dye by itself.
  if (mix != Mix::Unstirred) water_.setOpacity(mix == Mix::Streaky ? kHalfMixedWater : 0);
}

}  // namespace velmaris
