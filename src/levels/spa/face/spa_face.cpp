/*
 * Builds the bride's face with what lies on it and keeps her eyes blinking. Her layer starts off
 * stage to the left and slides in with the sprites that hang on it, while the eyes belong to the
 * level itself and stay hidden until the first blink starts. From then on two eye sprites take
 * turns, until closeEyes() stops both loops at once.
 */
#include "levels/spa/face/spa_face.h"

#include "engine/actions.h"
#include "engine/text.h"
#include "levels/spa/face/spa_shelf.h"

namespace velmaris {
namespace {
constexpr Placement kEyes{.at = {385, 588}, .z = 3, .hidden = true};

Sprite& addMask(Node& face, int number, Vec2 position) {
  return addSprite(face, numbered("char_spa_facemask%d.png", number),
                   {.at = position, .z = 1, .hidden = true});
}
}  // namespace

SpaFace::SpaFace(Node& level)
    : layer(addLayer(level, {.at = {-1024, 0}, .z = 1})),
      bride(addSprite(layer, "char_spa.png", {.at = {384, 215}})),
      dirt(addSprite(layer, "char_spa_facedirt.png", {.at = {385, 530}})),
      foam(addMask(layer, 1, kSpaFaceCentre)),
      creamMask(addMask(layer, 2, {379, 521})),
      fruitMask(addMask(layer, 3, {374, 531})),
      openEyes_(addSprite(level, "char_spa_eyelash.png", kEyes)),
      closedEyes_(addSprite(level, "char_spa_eyeclose.png", kEyes)) {
  addSprite(layer, "char_spa_towel.png", {.at = {365, 785}, .z = 2});
  layer.run(sequence(delay(1.5F), sound(kSpaSlideSound), easeOut(0.5F, moveTo(0.5F, {}))));
  // The slide ends at 1.5 + 0.5 = 2 seconds, so the eyes, which do not move with the layer, first
  // show when the face is in place.
  level.scheduleOnce(2.51F, [this] { Char_EyeBlink(); });
}

void SpaFace::Char_EyeBlink() const {
  closedEyes_.hide();
  openEyes_.show();
  // Both loops use the same waits and must start together, or both eye pictures could show at
  // once.
  closedEyes_.run(forever(delay(1), appear(), delay(0.3F), vanish(), delay(4)));
  openEyes_.run(forever(delay(1), vanish(), delay(0.3F), appear(), delay(4)));
}

void SpaFace::closeEyes() const {
  closedEyes_.stopActions();
  openEyes_.stopActions();
  closedEyes_.show();
  openEyes_.hide();
}

void SpaFace::reopenEyes() const {
  // Busy closed eyes are blinking already, and a restart would break their rhythm.
  if (!closedEyes_.isBusy() && !eyesAreCovered) Char_EyeBlink();
}

}  // namespace velmaris
