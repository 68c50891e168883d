/*
 * Holds the recipes for soap and face mask and turns finger moves into paint. Each move that draws
 * keeps the rubbing sound going, and the one that completes the cover ends the step under the
 * finger.
 */
#include "levels/spa/face/spread_step.h"

namespace velmaris {

constexpr SpreadStep::Recipe SpreadStep::kSoap{
    .tool = {.tool = SpaTool::Soap,
             .picture = "spa_move_item_1.png",
             .grip = {0, 60},
             .closesEyes = true,
             .part = Part{"spa_panel_item_1_1.png", {82, 118}},
             .spray = Spray{"soapBubbles.plist", 6}},
    .rub = "Spa_soap rub.mp3",
    .rubPeriod = 1.28F};

constexpr SpreadStep::Recipe SpreadStep::kFaceMask{
    .tool = {.tool = SpaTool::FaceMask,
             .picture = "spa_panel_item_4_1.png",
             .grip = {-30, 45},
             .tip = {-30, 60},
             .closesEyes = true,
             .part = Part{"spa_panel_item_4_1.png", {150, 85}}}};

SpreadStep::SpreadStep(SpaKit& kit, FacePainting& painting, const Recipe& recipe, Sprite& mask)
    : ShelfStep(kit, recipe.tool), painting_(painting), recipe_(recipe), mask_(mask) {}

void SpreadStep::work(const Touch& touch) {
  // The offset runs from the finger to the working end: for the face mask {-30, 45} + {-30, 60} =
  // {-60, 105}.
  if (!painting_.DrawMask(touch, setup_.grip + setup_.tip)) return;
  kit_.sound.rubOver(recipe_.rub, recipe_.rubPeriod);
  if (!painting_.isCovered()) return;
  // Leaves the Carrying state, so that the finger's later moves and its lift no longer reach this
  // step.
  release();
  kit_.shelf.handOver(setup_.tool);
  leave();
  painting_.finish();
}

}  // namespace velmaris
