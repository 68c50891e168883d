/*
 * Shows the level buttons on a tall map that the player drags, and starts the level that is
 * tapped. Touches count only while isStill holds, and the first-visit popup takes them before the
 * map does. A touch that begins on a level button sets mayBeLevelTap_, a long drag down clears it,
 * and the release calls choose. That stores the level and the map's position in records(), from
 * which CallLevel picks the scene a second later and the next visit scrolls back to the same
 * place.
 */
#include "shell/level_screen.h"

#include "bridge/analytics.h"
#include "bridge/tolbrisk.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/text.h"
#include "shell/feedback.h"
#include "shell/level_table.h"
#include "shell/main_screen.h"

namespace velmaris {
namespace {

// In the map's own coordinates, from the bottom up. Index 0 is level 1.
constexpr std::array<Vec2, kLevelCount> kLevelButtons{{{260.499F, 206},
                                                       {551.499F, 595.5F},
                                                       {240.499F, 975.5F},
                                                       {551.499F, 1356},
                                                       {271.999F, 1734.5F},
                                                       {515.499F, 2192.5F},
                                                       {284.999F, 2569},
                                                       {543.999F, 2948},
                                                       {254.999F, 3333},
                                                       {524.499F, 3722}}};
constexpr int kTiles = 5;
// Where the map lies when its upper end is in view; kMapStart is the other end of the drag.
constexpr Vec2 kMapTop{0, -3300};
constexpr float kOvershoot = 5;  // how far past either end a drag still moves the map
// A finger that goes this far is dragging, not tapping.
constexpr float kDragDown = 50;
// Upward travel is compared at the release only, unlike kDragDown, which is checked on each move.
constexpr float kDragUp = 150;

Action scrollToLastChoice() {
  // The map sets out from its top, so higher levels have less far to go and get less time: 1
  // second for level 1, 0.2 for level 5. WhichLevel must not be 0.
  return moveTo(1 / static_cast<float>(records().WhichLevel), records().layer_move_pos);
}

Action answerBounce() { return sequence(scaleTo(0.2F, 0.8F), scaleTo(0.2F, 1)); }

void leaveForTitle(Sprite& button, const Action& bounce) {
  playSound("other_button.mp3");
  // Input stays off during the bounce, so that a second tap cannot ask for another scene.
  director().input().setEnabled(false);
  button.run(sequence(bounce, call([] { director().replaceScene(MainScreen::createScene); })));
}

void CallLevel() {
  Tolbrisk::hideIconAd();
  Tolbrisk::showInterstitialAds();
  Tolbrisk::showBannerAdsTop();
  // Reads WhichLevel, so choose must have stored it by now.
  director().replaceScene(currentLevelFactory());
}

}  // namespace

LevelScreen::LevelScreen() {
  analytics().setScreen("LevelScreen");
  analytics().logEvent("LevelScreen");
  hideLevelAds();

  lock_.hold(2);
  addMap();
  home_ = &addSprite(*this, "common_Home.png", {.at = {65, 980}});
  addFirstVisitPopup();
  if (records().isLevelPopup) {
    firstVisit_.hide();
    // Waits just longer than the 2 seconds for which the lock is held above.
    map_.run(sequence(delay(2.1F), scrollToLastChoice()));
  }
  ratePrompt_.openIfDue();
  moreGames_ = &add<MoreGamesButton>({.at = {65, 780}});
  director().input().setEnabled(true);
}

void LevelScreen::addMap() {
  map_.setPosition(kMapTop);
  for (int tile = 0; tile < kTiles; ++tile) {
    // The two pictures alternate as 1, 2, 1, 2, 1, each tile one window height above the last.
    addSprite(map_, numbered("LevelBgNumber%d.png", 1 + tile % 2),
              {.at = {384, 522 + kWindow.height * static_cast<float>(tile)}});
  }
  addSprite(map_, "level_bg_line.png", {.at = {384, 2150}});
  // level rises in step with the positions, so levelButtons_[i] starts level i + 1.
  for (int level = 1; const Vec2 position : kLevelButtons) {
    levelButtons_.push_back(
        &addSprite(map_, numbered("LevelButton_%d.png", level++), {.at = position, .z = 1}));
  }
  addSprite(map_, "LevelItem_1.png", {.at = {390.499F, 4084.5F}});
  addSprite(map_, "LevelItem_2.png", {.at = {147.499F, 4086.5F}});
  addSprite(map_, "LevelItem_2.png", {.at = {635.499F, 4084}}).setFlippedX(true);
  selection_ = &addParticles(map_, "mapSelection.plist", {.z = 3});
}

void LevelScreen::addFirstVisitPopup() {
  addSprite(firstVisit_, "transparentblack.png", {.at = kWindowCentre});
  addSprite(firstVisit_, "LevelPopup.png", {.at = {384, 560}});
  yes_ = &addSprite(firstVisit_, "Level_Yes.png", {.at = {250, 330}});
  no_ = &addSprite(firstVisit_, "LevelNo.png", {.at = {510, 330}});
}

bool LevelScreen::isStill() const {
  return !lock_.isHeld() && !records().isLoading && !map_.isBusy();
}

std::optional<std::size_t> LevelScreen::buttonUnder(const Touch& touch) const {
  for (std::size_t i = 0; i < levelButtons_.size(); ++i) {
    if (levelButtons_[i]->isUnder(touch)) return i;
  }
  return std::nullopt;
}

bool LevelScreen::onTouchesBegan(const Touch& touch) {
  if (!isStill() || firstVisit_.isVisible()) return true;
  dragging_ = true;
  beganY_ = touch.location.y;
  // An open rate prompt takes the touch ahead of the home and level buttons beneath it.
  if (ratePrompt_.isOpen()) {
    ratePrompt_.serve(touch);
  } else if (home_->isUnder(touch) && !home_->isBusy()) {
    leaveForTitle(*home_, PressBounce());
  } else if (buttonUnder(touch)) {
    mayBeLevelTap_ = true;
  }
  moreGames_->serve(touch);
  return true;
}

void LevelScreen::onTouchesMoved(const Touch& touch) {
  if (!isStill() || firstVisit_.isVisible()) return;
  // Once cleared, the tap stays cleared for this touch, even if the finger comes back.
  if (beganY_ - touch.location.y > kDragDown) mayBeLevelTap_ = false;
  if (!dragging_) return;

  const float y = map_.position().y;
  if (y > kMapTop.y - kOvershoot && y < kMapStart.y + kOvershoot) {
    // Moves by the finger's travel since the last event, so the map does not jump to the finger.
    map_.setPosition({0, y + touch.location.y - touch.previous.y});
  } else {
    dragging_ = false;
    // Past an end the drag stops until the next touch and the map snaps back. At -3306, for
    // instance, the test fails and the map returns to kMapTop.
    map_.setPosition(y > -100 && y < 500 ? kMapStart : kMapTop);
  }
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
  if (!isStill()) return;
  if (firstVisit_.isVisible()) {
    serveFirstVisitPopup(touch);
  } else if (mayBeLevelTap_ && touch.location.y - beganY_ < kDragUp) {
    // Looked up afresh, so the button under the finger at the release is the one that counts.
    if (const auto button = buttonUnder(touch)) choose(*button);
  }
}

void LevelScreen::serveFirstVisitPopup(const Touch& touch) {
  if (yes_->isUnder(touch)) {
    playSound("other_button.mp3");
    // Outlasts the bounce of 0.2 + 0.2 seconds, so the answer cannot be given twice.
    lock_.hold(0.6F);
    // Later visits see this and skip the popup.
    records().isLevelPopup = true;
    const auto begin = [this] {
      firstVisit_.hide();
      map_.run(scrollToLastChoice());
    };
    yes_->run(sequence(answerBounce(), call(begin)));
  } else if (no_->isUnder(touch)) {
    leaveForTitle(*no_, answerBounce());
  }
}

void LevelScreen::choose(std::size_t button) {
  selection_->restartAt(kLevelButtons.at(button));
  playSound("PARTICLE1.mp3");
  director().input().setEnabled(false);
  records().WhichLevel = static_cast<int>(button) + 1;
  records().layer_move_pos = map_.position();
  levelButtons_[button]->run(PressBounce());
  // Leaves time for the particles and the 0.4-second bounce to be seen. Input is off until then,
  // so the choice stands.
  scheduleOnce(1, CallLevel);
}

}  // namespace velmaris
