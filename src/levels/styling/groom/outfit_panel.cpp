/*
 * Shows ten outfits two at a time and turns a touch into a page turn, a video offer or a new
 * choice. Every thumbnail exists from the start, and those of other pages are kept at scale 0. The
 * worn one carries an endless blink, which has to be started again whenever the thumbnails are
 * stopped.
 */
#include "levels/styling/groom/outfit_panel.h"

#include "engine/text.h"
#include "shell/feedback.h"

namespace velmaris {
namespace {

constexpr int kOutfits = 10;
constexpr int kPerPage = 2;
constexpr int kFreeOutfits = 2;
constexpr Vec2 kUpperPlace{100, 660};
constexpr Vec2 kLowerPlace{100, 410};

Action blink() { return forever(fadeTo(0.5F, 200), fadeTo(0.5F, kOpaque)); }

Layer& addTray(Node& level) {
  Layer& tray = addLayer(level, {.at = {-768, 0}});
  tray.run(sequence(delay(1), sound("Panel Entry.mp3"), moveTo(0.5F, {-42, -70})));
  addSprite(tray, "makeup_sidepanel.png", {.at = {110, 535}}).setFlippedX(true);
  return tray;
}

}  // namespace

OutfitPanel::OutfitPanel(Level& level, RewardedUnlock& unlock, int worn)
    : level_(level),
      unlock_(unlock),
      layer_(addTray(level)),
      arrows_(addTrayArrows(layer_, {95, 830}, {95, 240}, kOutfits / kPerPage)),
      worn_(worn) {
  for (int outfit = 1; outfit <= kOutfits; ++outfit) {
    // Odd outfits stand above even ones, so each page pairs them: 1 over 2, then 3 over 4.
    Sprite& sprite = addSprite(layer_, numbered("boydressup_thumbdress%d.png", outfit),
                               {.at = outfit % 2 == 1 ? kUpperPlace : kLowerPlace, .scale = 0});
    if (outfit <= kPerPage) sprite.run(popIn(1.5F + 0.1F * static_cast<float>(outfit)));
    if (outfit > kFreeOutfits) unlock_.lock(sprite, {"BoyDressUpKey%d"});
    thumbnails_.push_back(&sprite);
  }
  thumbnail(worn_).run(sequence(delay(1.8F), blink()));
}

// Outfits count from 1 and the vector from 0. An outfit of 0 or 11 makes at() throw, so the worn
// number given to the constructor must be 1 to 10.
Sprite& OutfitPanel::thumbnail(int outfit) const {
  return *thumbnails_.at(static_cast<std::size_t>(outfit - 1));
}

std::optional<int> OutfitPanel::serve(const Touch& touch) {
  if (arrows_.turn(touch)) {
    NextPrev();
    return {};
  }
  for (int outfit = 1; outfit <= kOutfits; ++outfit) {
    Sprite& tapped = thumbnail(outfit);
    // The blink keeps the worn outfit busy, which is why it cannot be picked again.
    if (tapped.isBusy() || !tapped.isUnder(touch)) continue;
    playSound("TapButton63.mp3");
    if (unlock_.intercept(tapped)) return {};
    // Ends the blink of the outfit worn before, and must come ahead of the new blink or it would
    // stop that too.
    stopThumbnails();
    tapped.run(sequence(PressBounce(0.15F), blink()));
    return worn_ = outfit;
  }
  return {};
}

void OutfitPanel::NextPrev() {
  level_.lock().hold(0.8F);
  // A pick's bounce, left running, would bring its thumbnail back on the wrong page.
  stopThumbnails();
  thumbnail(worn_).run(blink());
  for (Sprite* sprite : thumbnails_) sprite->setScale(0);
  for (int k = 1; k <= kPerPage; ++k) {
    // Pages count from 0: page 3 shows 2 * 3 + 1 = 7 and then 8.
    thumbnail(kPerPage * arrows_.page() + k).run(popIn(0.11F * static_cast<float>(k)));
  }
}

void OutfitPanel::stopThumbnails() {
  for (Sprite* sprite : thumbnails_) {
    sprite->stopActions();
    sprite->setOpacity(kOpaque);
    // One that is stopped in mid-bounce must not stay small.
    if (sprite->box().hasArea()) sprite->setScale(1);
  }
}

}  // namespace velmaris
