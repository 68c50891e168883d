/*
 * Fills the wait between two levels with pictures and advertising, then starts the next level. Two
 * clocks begin in the constructor: an action that clears isLoading after three seconds, and a
 * repeating 1.5 second timer. The timer's first tick may ask for a rating, and its second moves
 * WhichLevel on and replaces the scene.
 */
#include "shell/loading_screen.h"

#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"
#include "engine/director.h"
#include "shell/feedback.h"
#include "shell/level_table.h"

namespace velmaris {
namespace {
constexpr float kSeconds = 3;
}  // namespace

LoadingScreen::LoadingScreen() {
  hideLevelAds();
  Tolbrisk::showInterstitialAds();
  records().isLoading = true;

  addPictures();
  const auto loaded = [] {
    Tolbrisk::hideIconAd();
    records().isLoading = false;
  };
  run(sequence(delay(kSeconds), call(loaded)));
  video_ = &add<VideoButton>(VideoButton::kPlacement, "LoadingScreenYoutubeClick");
  moreGames_ = &add<MoreGamesButton>({.at = {560, 915}});
  offerIconAd(*this);
  schedule(kSeconds / 2, [this] { ChackAd(); });
  director().input().setEnabled(true);
}

void LoadingScreen::addPictures() {
  addSprite(*this, "LoadingBG.png", {.at = kWindowCentre, .scale = 1.3F});
  addSprite(*this, "loading_gamename.png", {.at = kWindowCentre}).run(pulse(0.7F, 1.02F));
  addSprite(*this, "loading_img.png", {.at = {314, 260}});

  addSprite(*this, "LoadingDot.png", {.at = {472.499F, 250}});
  addSprite(*this, "LoadingDot.png", {.at = {512.499F, 250}, .hidden = true})
      .run(forever(delay(0.5F), appear(), delay(0.8F), vanish()));
  addSprite(*this, "LoadingDot.png", {.at = {552.499F, 250}, .hidden = true})
      .run(forever(delay(0.8F), appear(), delay(0.5F), vanish()));
}

void LoadingScreen::ChackAd() {
  // exchange returns the old value, so the first tick takes this branch and a later one passes it.
  if (!std::exchange(halfway_, true)) {
    if (records().RateUsManage) AdSponsor::RateGame();
    return;
  }
  Tolbrisk::hideIconAd();
  Tolbrisk::showBannerAdsTop();
  // Wraps after the last level: with ten levels, 3 % 10 + 1 gives 4 and 10 % 10 + 1 gives 1. This
  // comes before the factory is asked for, so that the current level is already the next one.
  records().WhichLevel = records().WhichLevel % kLevelCount + 1;
  director().replaceScene(currentLevelFactory());
}

bool LoadingScreen::onTouchesBegan(const Touch& touch) {
  moreGames_->serve(touch);
  video_->serve(touch);
  return true;
}

}  // namespace velmaris
