/*
 * Plucks hairs one by one as the tweezers' probe touches them. The list of hairs still growing is
 * the only progress kept; when it is empty, the step leaves the hand by itself, flies home and
 * makes the magnifier usable.
 */
#include "levels/spa/face/tweezers.h"

#include <algorithm>
#include <array>

#include "engine/text.h"

namespace velmaris {
namespace {
constexpr ShelfStep::Setup kTweezers{
    .tool = SpaTool::Tweezers, .picture = "spa_move_item_7.png", .grip = {7, 110}, .tip = {7, 100}};
constexpr std::array<Vec2, 8> kHairs{{{312, 647},
                                      {286, 652},
                                      {244, 657},
                                      {214, 646},
                                      {443, 644},
                                      {468, 648},
                                      {513, 655},
                                      {543, 648}}};
constexpr float kPauseBetweenHairs = 0.26F;
}  // namespace

Tweezers::Tweezers(SpaKit& kit) : ShelfStep(kit, kTweezers) {
  for (int number = 1; const Vec2 position : kHairs) {
    hairs_.push_back(
        &addSprite(kit.face.layer, numbered("char_spa_eyebrow%d.png", number++), {.at = position}));
  }
}

void Tweezers::work(const Touch& /*touch*/) {
  // The level's lock serves as the pause between two hairs. Without it, a probe that meets several
  // boxes would pluck them on successive moves with no gap.
  if (kit_.level.lock().isHeld()) return;
  const auto gripped = std::ranges::find_if(
      hairs_, [this](const Sprite* hair) { return cornerBox(*hair, 20).meets(kit_.probe.box()); });
  if (gripped == hairs_.end()) return;
  playSound("eyebrow hair pick.mp3");
  kit_.level.lock().restart(kPauseBetweenHairs);
  (*gripped)->run(
      sequence(jumpInPlace(0.1F, 30), together(moveBy(1, {0, -1024}), rotateBy(0.5F, 1800))));
  // Only the pointer goes, and only after its last use through the iterator. The sprite stays on
  // the face layer and finishes its flight.
  hairs_.erase(gripped);
  if (!hairs_.empty()) return;

  // With the hand Settling, lifting the finger does not call release() and start a second flight
  // home.
  letGo();
  kit_.cheer();
  // The shelf changes after the flight, when the hand is free again.
  carried_.run(sequence(flightTo(home()), call([this] {
                          item().setOpacity(kWaiting);
                          kit_.shelf.item(SpaTool::Magnifier).setOpacity(kUsable);
                        })));
}

}  // namespace velmaris
