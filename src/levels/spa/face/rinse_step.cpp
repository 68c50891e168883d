/*
 * Strokes of the shower take a mask off and leave a drop at each newly reached point. Full
 * coverage puts the shower away, finishes the painting, sets all drops running and calls the
 * towel. The last wash uses a stand instead of a place on the shelf.
 */
#include "levels/spa/face/rinse_step.h"

namespace velmaris {
namespace {
constexpr ShelfStep::Stand kLastWashStand{.offStage = {1250, 320}, .position = {650, 320}};

ShelfStep::Setup showerOf(SpaTool tool) {
  const bool stands = tool == SpaTool::CreamWash;
  return {.tool = tool,
          .picture = "spa_move_item_2.png",
          .grip = {-40, 70},
          .tip = {-50, 50},
          .closesEyes = true,
          .itemStays = stands,
          .loop = "Spa_shower.mp3",
          .spray = ShelfStep::Spray{"shower_view1_particle 2.plist", 4, {-40, 70}},
          .stand = stands ? std::optional(kLastWashStand) : std::nullopt};
}
}  // namespace

RinseStep::RinseStep(SpaKit& kit, FacePainting& painting, FaceTowel& towel, SpaTool tool,
                     Sprite& mask)
    : ShelfStep(kit, showerOf(tool)), painting_(painting), towel_(towel), mask_(mask) {}

void RinseStep::offer() const {
  // Only a tool with a stand may be offered, as bringOn reads the stand's position.
  item().setOpacity(kUsable);
  bringOn(0);
}

void RinseStep::work(const Touch& touch) {
  // Grip plus tip, (-90, 120), is the probe's own distance from the finger, so the strokes fall
  // where the coverage is counted.
  const auto wetted = painting_.DrawMask(touch, setup_.grip + setup_.tip);
  if (!wetted) return;
  towel_.showDrop(*wetted);
  if (!painting_.isCovered()) return;
  release();
  kit_.shelf.handOver(setup_.tool);
  painting_.finish();
  towel_.WaterDropShow();
  if (setup_.stand) {
    carried_.run(sequence(delay(kSpaHandOver), moveTo(0.5F, carried_.position() + Vec2{600, 0})));
  }
  towel_.bringOn(setup_.stand ? 0.91F : 0);
}

}  // namespace velmaris
