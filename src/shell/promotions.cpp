/*
 * Gives the screens outside the levels their two promotion buttons and their handling of ads. The
 * buttons animate themselves from construction, but a screen has to pass its touches to serve.
 */
#include "shell/promotions.h"

#include "bridge/analytics.h"
#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "shell/feedback.h"

namespace velmaris {

MoreGamesButton::MoreGamesButton() : Sprite("more_new_button.png") {
  setScale(0);
  // The random rest is drawn once, while the action is built, so one button keeps the same rhythm
  // in all its rounds.
  run(sequence(delay(0.9F), easeBackOut(scaleTo(0.4F, 1.1F)), easeBackOut(scaleTo(0.5F, 1)),
               delay(0.5F),
               forever(scaleTo(0.45F, {1.13F, 1}), scaleTo(0.45F, {1, 1.13F}), scaleTo(0.45F, 1),
                       delay(chance().between(1, 1.5F)))));
}

void MoreGamesButton::serve(const Touch& touch) const {
  if (!isUnder(touch)) return;
  playSound("bubble pop.mp3");
  Tolbrisk::showMoreApps();
}

VideoButton::VideoButton(std::string clickEvent)
    : Sprite("YoutubeButton.png"), clickEvent_(std::move(clickEvent)) {
  setScale(0.5F);
  run(pulse(0.5F, 0.6F, 0.5F));
}

void VideoButton::serve(const Touch& touch) const {
  if (!isUnder(touch)) return;
  playSound("bubble pop.mp3");
  // The name comes from the screen that made the button, which tells the clicks on different
  // screens apart.
  analytics().logEvent(clickEvent_);
  AdSponsor::showVideoSponsorAds();
}

void offerIconAd(Node& screen) {
  if (Tolbrisk::isIconADLoaded()) {
    addSprite(screen, "Ad_frame_New.png", {.at = {100, 910}, .z = 10});
    Tolbrisk::showIconAd(100, 920, 100, 100);
  } else {
    // Clears away an icon ad that an earlier screen may have left showing without this screen's
    // frame.
    Tolbrisk::hideIconAd();
  }
}

void hideLevelAds() {
  // From here on a reward report no longer reaches the listener that a level had set.
  Tolbrisk::removeTolbriskRewardListener();
  Tolbrisk::hideBannerAds();
  Tolbrisk::hideIconAd();
}

}  // namespace velmaris
