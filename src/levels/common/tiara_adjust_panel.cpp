/*
 * Builds a side panel from a table of buttons and applies the row of the pressed one to the crown.
 * buttons_ is filled in table order, and serve() uses one index for both, so the two must stay
 * aligned. Presses count only while the panel rests in place; slideTo() remembers its destination,
 * so asking for the same one again does not restart the slide.
 */
#include "levels/common/tiara_adjust_panel.h"

#include <array>
#include <utility>

#include "engine/audio.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

// A row sets just what its button changes. The zeros left in the other fields leave the crown's
// rotation, size or position as it was.
struct PadButton {
  const char* picture;
  Vec2 at;
  float turn = 0;
  int growth = 0;  // in tenths
  Vec2 direction{};
};

constexpr const char* kArrow = "dressup_leftbtn.png";
constexpr std::array<PadButton, 8> kButtons{{
    {.picture = "nailinner_panelbtn_2.png", .at = {660, 720}, .turn = 1},
    {.picture = "nailinner_panelbtn_3.png", .at = {660, 640}, .turn = -1},
    {.picture = kArrow, .at = {640, 555}, .direction = {-1, 0}},
    {.picture = "nailinner_panelbtn_5.png", .at = {660, 480}, .growth = 1},
    {.picture = "nailinner_panelbtn_6.png", .at = {660, 400}, .growth = -1},
    {.picture = kArrow, .at = {685, 555}, .direction = {1, 0}},
    {.picture = kArrow, .at = {663, 580}, .direction = {0, 1}},
    {.picture = kArrow, .at = {663, 530}, .direction = {0, -1}},
}};
constexpr float kSmallest = 0.5F;
constexpr float kLargest = 1.5F;

// A tenth more or less, summed in double precision. Five steps up from 1 end just above 1.5 and
// five down just below 0.5; the step after either is refused, so that going back retraces the
// same values.
float resized(float scale, int growth) {
  constexpr double kStep = 0.1;
  const auto sum = static_cast<float>(scale + kStep * growth);
  if (growth > 0 && scale > kLargest) return scale;
  // Growing is judged by the present scale, shrinking by the result, with half a step of slack for
  // rounding. From 0.6 the result is about 0.5, above the bound of 0.45, and is taken; from 0.5 it
  // would be about 0.4 and is refused.
  if (growth < 0 && sum < kSmallest - kStep / 2) return scale;
  return sum;
}

void SidePanelFunctionaltiy(Node& crown, const PadButton& button, float moveStep) {
  crown.setRotation(crown.rotation() + button.turn);
  crown.setPosition(crown.position() + button.direction * moveStep);
  // The scale is read from x alone, which takes the crown to be scaled evenly.
  crown.setScale(resized(crown.scale().x, button.growth));
}

}  // namespace

TiaraAdjustPanel::TiaraAdjustPanel(Node& level, Node& crown, const Setup& setup)
    : layer_(addLayer(level, {.at = setup.waiting, .z = 5})), crown_(crown), setup_(setup) {
  addSprite(layer_, "nailinner_sidepanel.png", {.at = {668, 548}});
  for (const PadButton& button : kButtons) {
    // The one arrow picture points left.
    Sprite& sprite = addSprite(layer_, button.picture, {.at = button.at});
    // A quarter turn makes the left arrow point up. Flipped, it points right, and flipped and
    // turned, down.
    sprite.setRotation(button.direction.y != 0 ? 90 : 0);
    sprite.setFlippedX(button.direction.x > 0 || button.direction.y < 0);
    buttons_.push_back(&sprite);
  }
}

void TiaraAdjustPanel::slideTo(Vec2 target) {
  if (std::exchange(destination_, target) == target) return;
  // A slide still under way is dropped, so the panel turns back from wherever it has got to.
  layer_.stopActions();
  layer_.run(together(sound("Tool Entry & Exit 1.mp3"), moveTo(0.4F, target)));
}

bool TiaraAdjustPanel::serve(const Touch& touch) {
  if (layer_.isBusy() || layer_.position() != setup_.inPlace) return false;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (!buttons_[i]->isUnder(touch)) continue;
    playSound("TapButton63.mp3");
    buttons_[i]->run(PressBounce());
    SidePanelFunctionaltiy(crown_, kButtons.at(i), setup_.moveStep);
    return true;
  }
  return false;
}

}  // namespace velmaris
