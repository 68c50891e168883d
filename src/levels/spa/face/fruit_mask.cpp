/*
 * One shelf bowl has two roles, chosen by maskMade_. At first a tap opens the popup without
 * picking up a tool; the popup reports a fruit number, which selects the pictures and brings the
 * bowl in. From then on picks go to SpreadStep.
 */
#include "levels/spa/face/fruit_mask.h"

#include "engine/text.h"
#include "levels/spa/face/mask_popup.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr SpreadStep::Recipe kBowl{
    .tool = {.tool = SpaTool::FruitBowl,
             .picture = "spa_move_item_9.png",
             .grip = {50, 50},
             .tip = {50, 50},
             .closesEyes = true,
             .itemStays = true,
             .stand = ShelfStep::Stand{.offStage = {-412, 390}, .position = {88, 390}}}};
}  // namespace

FruitMask::FruitMask(SpaKit& kit, FacePainting& painting)
    : SpreadStep(kit, painting, kBowl, kit.face.fruitMask) {}

bool FruitMask::pick(const Touch& touch) {
  if (maskMade_) return SpreadStep::pick(touch);
  if (!isAskedFor(touch)) return false;
  playSound("TapButton63.mp3");
  kit_.level.lock().restart(1);
  item().run(PressBounce());
  Create_Mask_Popup();
  return true;
}

void FruitMask::Create_Mask_Popup() {
  kit_.level.add<MaskPopup>({.at = {0, 30}, .z = 100, .scale = 0}, kit_,
                            [this](int fruit) { fillWith(fruit); });
}

void FruitMask::fillWith(int fruit) {
  maskMade_ = true;
  item().setPicture(numbered("spa_panel_item_9%d.png", fruit));
  if (fruit != 1) {  // the first fruit's are the pictures that these two start with
    kit_.face.fruitMask.setPicture(numbered("char_spa_facemask3_%d.png", fruit));
    carried_.setPicture(numbered("spa_move_item_9%d.png", fruit));
  }
  // The pictures are swapped first, while the carried bowl still stands off stage at x = -412; it
  // then slides to x = 88.
  bringOn(0.9F);
}

void FruitMask::leave() {
  // The target is fixed when this is called, 1500 to the left of where the bowl is then.
  carried_.run(sequence(delay(kSpaHandOver), moveTo(0.5F, carried_.position() - Vec2{1500, 0})));
}

}  // namespace velmaris
