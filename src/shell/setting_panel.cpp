/*
 * Runs the controls that lie over a level. A touch first tries the next button, then, unless the
 * lock is held or a popup is open, the gear, home and sound buttons in that order. The gear's
 * opacity doubles as the record of whether the other two are fanned out. Sound and popup state
 * live in the shared records, so other screens see a change at once.
 */
#include "shell/setting_panel.h"

#include "app/state/records.h"
#include "bridge/analytics.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "shell/exit_popup.h"
#include "shell/feedback.h"
#include "shell/loading_screen.h"

namespace velmaris {
namespace {

constexpr Vec2 kGear{65, 965};
constexpr int kOpenOpacity = 254;  // the gear's; it looks the same as closed

// How far and how fast one button leaves the gear. The distance is counted in widths of the gear,
// so it follows the size of the picture.
struct Fan {
  float seconds;
  float gearWidths;
  float degrees;
};
constexpr Fan kHomeFan{0.25F, 1.15F, 2160};
// Twice the way of the home button in twice the time. With a gear 100 wide, home lands at x = 65 +
// 115 = 180 and sound at 65 + 230 = 295.
constexpr Fan kSoundFan{0.5F, 2.3F, 2880};

Action fanOut(const Fan& fan, float gearWidth) {
  return easeBackOut(together(scaleTo(fan.seconds, 1),
                              moveTo(fan.seconds, kGear + Vec2{fan.gearWidths * gearWidth, 0}),
                              rotateBy(fan.seconds, fan.degrees)));
}

// Turns back by the same angle that fanOut turned, and shrinks to nothing only after arriving, so
// the button is seen travelling.
Action fanIn(const Fan& fan) {
  return sequence(
      easeBackIn(together(moveTo(fan.seconds, kGear), rotateBy(fan.seconds, -fan.degrees))),
      scaleTo(0, 0));
}

const char* soundPicture() {
  return records().isBG_Sound ? "SettingItem3.png" : "SettingItem4.png";
}

// Draws a new number for each question, so the odds are uneven. With even draws the first has 1/2,
// the next 1/2 * 1/3 = 1/6, then 1/12 and 1/20, and the last keeps the remaining 1/5.
const char* drawPraise() {
  if (chance().next() % 2 == 0) return "amzing.mp3";
  if (chance().next() % 3 == 0) return "GOOD_JOB.mp3";
  if (chance().next() % 4 == 0) return "owsome.mp3";
  if (chance().next() % 5 == 0) return "perfect.mp3";
  return "Well_Done.mp3";
}

}  // namespace

SettingPanel::SettingPanel()
    : gear_(addSprite(*this, "SettingItem1.png", {.at = kGear, .z = 5})),
      home_(addSprite(*this, "SettingItem2.png", {.at = kGear, .z = 2, .scale = 0})),
      sound_(addSprite(*this, soundPicture(), {.at = kGear, .z = 3, .scale = 0})),
      confetti_(addParticles(*this, "complete_particle_1.plist", {.at = {384, 1124}, .z = 100})),
      next_(addSprite(*this, "next.png", {.at = {705, 958}, .z = 10, .hidden = true})) {
  lock_.hold(1.5F);
  director().input().setEnabled(true);
}

void SettingPanel::play_vocal() {
  audio().stopEffect(praise_);
  praise_ = playSound(drawPraise());
}

void SettingPanel::ViewComplete() {
  next_.show();
  confetti_.restart();
  // Comes before the fanfare, which it would otherwise silence as well.
  audio().stopAllEffects();
  playSound("PARTICLE2.mp3");
  scheduleOnce(0.25F, [this] { HighLightButton(); });
}

void SettingPanel::setNextButtonVisible(bool visible) { next_.setVisible(visible); }

void SettingPanel::HighLightButton() { home_.run(pulse(0.5F, 0.9F)); }

// The closed gear has kOpaque, so only OpenSettingPanel leaves this value behind.
bool SettingPanel::isOpen() const { return gear_.opacity() == kOpenOpacity; }

void SettingPanel::OpenSettingPanel() {
  if (isOpen()) return;
  gear_.setOpacity(kOpenOpacity);
  const float gearWidth = gear_.box().size.width;
  home_.run(fanOut(kHomeFan, gearWidth));
  sound_.run(fanOut(kSoundFan, gearWidth));
}

void SettingPanel::CloseSettingPanel() {
  gear_.setOpacity(kOpaque);
  home_.run(fanIn(kHomeFan));
  sound_.run(fanIn(kSoundFan));
}

bool SettingPanel::onTouchesBegan(const Touch& touch) {
  // Asked before the lock and the popup flag, so neither of them holds back the way to the next
  // level.
  if (next_.isVisible() && next_.isUnder(touch)) {
    playSound("other_button.mp3");
    // Hiding it makes the visibility test above fail for a second touch while the scene is being
    // replaced.
    next_.hide();
    director().replaceScene(LoadingScreen::createScene);
  }
  if (lock_.isHeld() || records().isPlayAreaPopupOpen) return true;
  if (press(gear_, touch)) {
    pressGear();
  } else if (press(home_, touch)) {
    pressHome();
  } else if (press(sound_, touch)) {
    pressSound();
  }
  return true;
}

bool SettingPanel::press(Sprite& button, const Touch& touch) {
  if (!button.isUnder(touch)) return false;
  playSound("other_button.mp3");
  // Ends a fan or pulse still running on this button, so that it does not pull against the bounce.
  // The caller must start its own actions after press, or they would be stopped here.
  button.stopActions();
  button.run(PressBounce());
  lock_.restart(0.6F);
  return true;
}

void SettingPanel::pressGear() {
  // The direction is chosen while isOpen still tells the old state; the calls below change it.
  gear_.run(rotateBy(0.4F, isOpen() ? -360 : 360));
  if (isOpen()) {
    CloseSettingPanel();
  } else {
    OpenSettingPanel();
  }
}

// Nothing of the level is cancelled: the pause holds it, and it goes on if the player stays.
void SettingPanel::pressHome() {
  analytics().logEvent(records().exitName);
  audio().stopAllEffects();
  // The line above has also cut off the click that press started, so it is played again.
  playSound("other_button.mp3");
  if (records().open_check) return;
  audio().pause();
  director().pause();
  add<Exit_PopUp_Ad_View>({.z = 100});
}

void SettingPanel::pressSound() {
  // Flips the stored switch first, because soundPicture reads it below. Turning sound on gives
  // music 0.6 and effects full volume.
  const bool on = records().isBG_Sound = !records().isBG_Sound;
  audio().setEffectsVolume(on ? 1 : 0);
  audio().setMusicVolume(on ? 0.6F : 0);
  sound_.setPicture(soundPicture());
}

}  // namespace velmaris
