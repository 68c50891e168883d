/*
 * Counts a progress bar up to 100 and then opens the main screen. The title's animation ends by
 * calling startCounting, which starts two timers: counter_ drives progress_done, and adPoll_ asks
 * once a second whether an interstitial is loaded. When one is, AdLoad swaps the slow counter for
 * a fast one. The tick that reaches 100 calls finish, which stops both timers before it changes
 * the scene.
 */
#include "shell/first_loading_screen.h"

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "engine/storage.h"
#include "shell/main_screen.h"

namespace velmaris {
namespace {
constexpr Vec2 kBar{387.071167F, 300.138062F};
// Seconds for each step: a whole count takes 60 seconds at the slow tick and 5 at the fast one.
constexpr float kSlowTick = 0.6F;
constexpr float kFastTick = 0.05F;
}  // namespace

LodingScreen_PortraitZentorva::LodingScreen_PortraitZentorva() {
  // The exchange sets the flag and returns its old value, so coming back to this screen does not
  // start the music again.
  if (!std::exchange(records().isFirstTime, true)) audio().loopMusic("BGMusic.mp3");

  addSprite(*this, "bg_zentorva.png", {.at = kWindowCentre, .scale = 1.5F});
  // Counting starts after 1.5 + 0.5 + 0.5 = 2.5 seconds, once the title has narrowed to nothing
  // and opened again.
  addSprite(*this, "title_zentorva.png", {.at = {396.28714F, 817.511108F}})
      .run(sequence(delay(1.5F), scaleTo(0.5F, {0, 1}), scaleTo(0.5F, 1),
                    call([this] { startCounting(); })));
  addSprite(*this, "progress_bar_back_part_zentorva.png", {.at = {-709.7F, kBar.y}})
      .run(easeBackInOut(moveTo(0.5F, kBar)));
  bar_ = &add<ProgressBar>({.at = kBar}, "progress_bar_up_part_zentorva.png",
                           ProgressBar::Fill::Rightwards);

  const TextStyle style{.font = "ARCO for OSX.otf",
                        .size = 60,
                        .colour = {255, 255, 255},
                        .outlineColour = {0, 0, 255},
                        .outline = 3};
  percent_ = &add<Label>({.at = {388.095184F, 377.667267F}, .hidden = true}, "0", style);
  percentSign_ = &add<Label>({.at = {465.559143F, 378.434845F}, .hidden = true}, "%", style);

  spinner_ = &addSprite(*this, "loading_01_zentorva.png", {.at = {392.191162F, 220.306F}});
  spinner_->run(forever(animate(
      0.2F, {"loading_02_zentorva.png", "loading_03_zentorva.png", "loading_04_zentorva.png"})));
}

void LodingScreen_PortraitZentorva::onKeyReleased(Key /*key*/) { director().end(); }

void LodingScreen_PortraitZentorva::startCounting() {
  counter_ = schedule(kSlowTick, [this] { progress_done(); });
  adPoll_ = schedule(1, [this] { AdLoad(); });
}

void LodingScreen_PortraitZentorva::AdLoad() {
  if (!Tolbrisk::isInterstitalADLoaded()) return;
  adPoll_.cancel();
  counter_.cancel();
  // count_ carries over: an advert found at 10 leaves 90 steps, or 4.5 seconds.
  counter_ = schedule(kFastTick, [this] { progress_done(); });
}

void LodingScreen_PortraitZentorva::progress_done() {
  ++count_;
  bar_->setPercent(static_cast<float>(count_));
  percent_->setText(std::to_string(count_));
  percent_->show();
  percentSign_->show();
  // Equality is enough, because count_ rises by one and finish cancels the counter.
  if (count_ == 100) finish();
}

void LodingScreen_PortraitZentorva::finish() {
  adPoll_.cancel();
  counter_.cancel();
  percent_->hide();
  percentSign_->hide();
  spinner_->hide();
  AdSponsor::AppOpenMethod();

  Storage& preferences = director().storage();
  // Read before it is set below, so RateUsManage holds what an earlier run stored. In the other
  // order it would be true on the first run too.
  records().RateUsManage = preferences.get<bool>("FirstTimeRateUs");
  preferences.set("FirstTimeRateUs", true);
  director().replaceScene(MainScreen::createScene);
}

}  // namespace velmaris
