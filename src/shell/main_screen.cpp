/*
 * Builds the title screen, plays its entrance and turns touches and the Back key into actions.
 * Building it also puts the level number, the map position and the tiara back to their starting
 * values. One touch lock guards the entrance and the quit popup's answers. While the popup is open
 * its two buttons take the place of the play button, and play leads to the level screen once its
 * bounce has ended.
 */
#include "shell/main_screen.h"

#include "app/state/records.h"
#include "bridge/analytics.h"
#include "bridge/native_bridge.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "shell/feedback.h"
#include "shell/level_screen.h"
#include "shell/top_band.h"

namespace velmaris {
namespace {

constexpr Vec2 kPlayButton{630, 485};
constexpr Size kPlayReach{100, 100};  // from the button's centre, each way

void LoadBgMusic() {
  if (!records().isBG_Sound) return;
  audio().setMusicVolume(0.7F);
  audio().setEffectsVolume(1);
}

}  // namespace

MainScreen::MainScreen() {
  records().WhichLevel = 1;
  records().layer_move_pos = kMapStart;
  records().resetTiara();
  analytics().setScreen("MainScreen");
  analytics().logEvent("MainScreen");
  hideLevelAds();

  // Covers the entrances: the bride stops jumping after 1 + 1 = 2 s, and the play button is full
  // size after 1.3 + 0.5 = 1.8 s.
  lock_.hold(2);
  addSprite(*this, "mainscreen_Bg.png", {.at = kWindowCentre});
  addParticles(*this, "Twinkling_Star.plist", {.at = kWindowCentre}).restart();
  addBrideAndTitle();
  addPlayButton();
  addTopBand(*this);
  video_ = &add<VideoButton>(VideoButton::kPlacement, "MainScreenYoutubeClick");
  moreGames_ = &add<MoreGamesButton>({.at = {530, 315}});
  scheduleOnce(0.5F, LoadBgMusic);
  offerIconAd(*this);
  director().input().setEnabled(true);
}

void MainScreen::addBrideAndTitle() {
  addSprite(*this, "mainscreen_char.png", {.at = {-815, 380}})
      .run(sequence(delay(1),
                    together(easeOut(0.5F, moveTo(0.5F, {185, 380})), jumpInPlace(1, 30, 4))));
  addSprite(*this, "mainscreen_title.png", {.at = {1030, 860}})
      .run(sequence(delay(1), moveTo(0.3F, {530, 860}), delay(0.2F),
                    forever(PressBounce(), scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1), delay(2))));
}

void MainScreen::addPlayButton() {
  // Drawn once for this visit, so the button rests equally long between all its jumps.
  const float pause = chance().next() % 2 == 0 ? 4 : 3;
  play_ = &addSprite(*this, "HS_Play-Button.png", {.at = kPlayButton, .scale = 0});
  play_->run(sequence(
      delay(1.3F), together(rotateBy(0.5F, -2160), jumpInPlace(0.5F, 50, 3), scaleTo(0.5F, 1)),
      forever(scaleTo(0.5F, 1.1F), together(jumpInPlace(0.5F, 30), scaleTo(0.5F, 1)),
              jumpInPlace(0.5F, -30), delay(pause))));
  playBurst_ =
      &addParticles(*this, "effect_start_chufa.plist", {.at = kPlayButton + Vec2{5, -3}, .z = 200});
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
  if (lock_.isHeld()) return true;
  if (quitPopup_) {
    serveQuitButton(touch, *quit_, NativeBridge::QuitGame);
    serveQuitButton(touch, *stay_, [this] {
      // The popup closes while the Dialog still exists; reset then makes quitPopup_ empty, which
      // gives touches back to the play button.
      quitPopup_->close();
      quitPopup_.reset();
    });
  } else {
    servePlayButton(toLocal(touch.location));
  }
  moreGames_->serve(touch);
  video_->serve(touch);
  return true;
}

void MainScreen::servePlayButton(Vec2 point) {
  // Two boxes of equal size overlap when their positions differ by less than 100 on both axes. A
  // touch 90 to the side counts and one 110 to the side does not. The button's present position is
  // used, so the target moves with its jumps.
  if (!Rect{point, kPlayReach}.meets({play_->position(), kPlayReach})) return;
  playSound("PARTICLE1.mp3");
  // Keeps a second touch from starting the change again during the bounce. Input stays off until a
  // screen turns it on, as this constructor does.
  director().input().setEnabled(false);
  playBurst_->restart();
  play_->run(
      sequence(PressBounce(), call([] { director().replaceScene(LevelScreen::createScene); })));
}

void MainScreen::onKeyReleased(Key key) {
  // An open popup must not be built a second time, since emplace would replace the Dialog whose
  // buttons may still be answering.
  if (key == Key::Back && !lock_.isHeld() && !quitPopup_) QuitPoupCreate();
}

void MainScreen::QuitPoupCreate() {
  Layer& popup = quitPopup_.emplace(*this, 5).layer();
  addSprite(popup, "QuitPopup.png", {.at = kWindowCentre});
  quit_ = &addSprite(popup, "QuitPopupBtn_1.png", {.at = {265, 425}});
  stay_ = &addSprite(popup, "QuitPopupBtn_2.png", {.at = {500, 425}});
  popup.run(sequence(delay(0.2F), Dialog::spring(0.2F, {1, 1})));
}

void MainScreen::serveQuitButton(const Touch& touch, Sprite& button, std::function<void()> answer) {
  if (!button.isUnder(touch)) return;
  // Outlasts the bounce, so that the other button cannot be pressed before this answer has run.
  lock_.hold(0.8F);
  playSound("click_btn.mp3");
  button.run(sequence(PressBounce(0.1F), call(std::move(answer))));
}

}  // namespace velmaris
