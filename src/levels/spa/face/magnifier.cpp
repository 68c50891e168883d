/*
 * Carrying the tool over any pimple on the face pulses it there, opens the close-up and sends the
 * tool home. Clearing the close-up calls back into clearFace, which retires the tool, enables the
 * fruit bowl, turns the shelf and removes the pimples from the face.
 */
#include "levels/spa/face/magnifier.h"

#include <algorithm>
#include <array>

#include "levels/spa/face/pimple_popup.h"

namespace velmaris {
namespace {
constexpr ShelfStep::Setup kMagnifier{.tool = SpaTool::Magnifier,
                                      .picture = "spa_move_item_8.png",
                                      .grip = {-90, 60},
                                      .tip = {-60, 20}};
constexpr std::array<Vec2, 4> kPimples{{{273, 409}, {391, 335}, {488, 492}, {359, 657}}};
constexpr Vec2 kOverPimple{70, -20};
}  // namespace

Magnifier::Magnifier(SpaKit& kit) : ShelfStep(kit, kMagnifier) {
  for (const Vec2 position : kPimples) {
    pimples_.push_back(&addSprite(kit.face.layer, "char_spa_pimple.png", {.at = position}));
  }
}

void Magnifier::work(const Touch& /*touch*/) {
  const auto found = std::ranges::find_if(
      pimples_, [this](const Sprite* pimple) { return kit_.probe.meets(*pimple); });
  if (found == pimples_.end()) return;
  letGo();
  kit_.level.lock().restart(2);
  carried_.setPosition((*found)->position() + kOverPimple);
  // Two pulses of 0.4 s open the popup after 0.8 s; the flight and the jump end at 1.4 s, within
  // the lock of 2.
  carried_.run(sequence(repeat(2, sequence(scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1))),
                        call([this] { Create_Pimple_Popup(); }), moveTo(0.3F, home()),
                        jumpInPlace(0.3F, 30), place(kParking),
                        call([this] { item().setOpacity(kUsable); }), freeHand()));
}

void Magnifier::Create_Pimple_Popup() {
  kit_.level.add<PimplePopup>({.z = 100, .scale = 0}, kit_, [this] { clearFace(); });
}

void Magnifier::clearFace() {
  item().setOpacity(kWaiting);
  kit_.shelf.item(SpaTool::FruitBowl).setOpacity(kUsable);
  kit_.level.scheduleOnce(0.5F, [this] { kit_.shelf.SwipeLayer(); });
  for (Sprite* pimple : pimples_) {
    pimple->run(sequence(delay(0.9F), call([this] { kit_.cheer(); }), vanish()));
  }
}

}  // namespace velmaris
