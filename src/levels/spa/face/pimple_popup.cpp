/*
 * Each tap on a pimple plays a short removal and takes it off the list of those left. When a
 * removal ends with the list empty, the popup closes and tells its owner. Closing earlier skips
 * that callback, so the owner learns only of a face that was fully cleared.
 */
#include "levels/spa/face/pimple_popup.h"

#include <algorithm>
#include <array>

#include "shell/feedback.h"

namespace velmaris {
namespace {
constexpr std::array<Vec2, 4> kPimples{{{168, 446}, {383, 262}, {536, 491}, {328, 760}}};
}  // namespace

PimplePopup::PimplePopup(SpaKit& kit, std::function<void()> onCleared)
    : SpaPopup(kit, {.at = {670, 820}, .z = 2}),
      onCleared_(std::move(onCleared)),
      dimmer_(addSprite(kit.level, "transparentblack.png", {.at = kWindowCentre, .z = 99})),
      remover_(addSprite(*this, "spa_charPimpleuse1.png", {.at = kParking, .z = 1})) {
  addSprite(*this, "spa_pimplepopup_face.png", {.at = {384, 570}});
  for (const Vec2 position : kPimples) {
    pimples_.push_back(&addSprite(*this, "spa_charPimple.png", {.at = position, .scale = 1.2F}));
  }
  addSprite(*this, "spa_pimplemagnifier.png", {.at = {437, 485}});
}

void PimplePopup::press(const Touch& touch) {
  // The tap that closes the popup may still take a pimple.
  if (pressesClose(touch)) PimplePopupClose();
  const auto tapped = std::ranges::find_if(
      pimples_, [&touch](const Sprite* pimple) { return pimple->isUnder(touch); });
  if (tapped == pimples_.end()) return;
  remove(**tapped);
  // Erased at once, while its sprite still fades, so a second tap cannot find it and the check at
  // the end of the removal sees the true remainder.
  pimples_.erase(tapped);
}

void PimplePopup::remove(Sprite& pimple) {
  playSound("pimple remove.mp3");
  kit_.level.lock().restart(1);
  pimple.run(sequence(PressBounce(), fadeOut(0.2F)));
  remover_.setPosition(pimple.position());
  remover_.setOpacity(kOpaque);
  remover_.run(sequence(animate(0.2F, {"spa_charPimpleuse1.png", "spa_charPimpleuse2.png"}),
                        fadeOut(0.2F), call([this] {
                          if (!pimples_.empty()) return;
                          PimplePopupClose();
                          onCleared_();
                        })));
}

void PimplePopup::PimplePopupClose() {
  // The dimmer belongs to the level, not to the popup, so it needs its own removal. It runs only
  // if close() reports true.
  if (close()) dimmer_.run(sequence(delay(kWaitBeforeShrinking), removeSelf()));
}

}  // namespace velmaris
