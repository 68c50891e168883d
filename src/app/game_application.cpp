/*
 * Sets up one game and carries it through start, background and foreground. At start the
 * preferences are filled in first, then copied into the shared records, and only then is the first
 * scene built, so that scenes find the records ready. Going to the background stops the frames and
 * mutes the sound; coming back undoes both.
 */
#include "app/game_application.h"

#include <cstdlib>

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "engine/graphics.h"
#include "engine/storage.h"
#include "shell/first_loading_screen.h"

namespace velmaris {
namespace {

constexpr int SECOND_AFTER_AD = 60;

void writeFirstLaunchDefaults(Storage& preferences) {
  const int CurrentDate = NativeBridge::getDate();
  preferences.set("isGamePlayFirstTime", true);
  preferences.set("isGamePlayFirstTimeStart", true);
  preferences.set("isGameLaunchFirstTime1", true);
  preferences.set("isSpinEnable", true);
  preferences.set("IsRivewDone", false);
  preferences.set("PrvDate", CurrentDate);
  preferences.set("SFXSound", 0.7F);
  preferences.set("MusicSound", 0.1F);
  preferences.set("isMusicOn", true);
  preferences.set("isSoundOn", true);
  preferences.set("isAdmobEnable", true);
}

void writeLaunchValues(Storage& preferences) {
  preferences.set("AdScale", 1.0F);
  preferences.set("IsVideoComplated", false);
  preferences.set("GameStartNewDay", 0);
  // Puts both counters 60 seconds in the past: at second 1,000,000 they hold 999,940, so a full
  // interval already lies behind each launch.
  const auto lastAd = static_cast<int>(NativeBridge::getCurrentTime() / 1000 - SECOND_AFTER_AD);
  preferences.set("AdCounter", lastAd);
  preferences.set("OpenAdCounter", lastAd);
  // A stored interval of 1 or more is kept across launches.
  if (preferences.get<int>("SECOND_AFTER_AD") < 1) {
    preferences.set("SECOND_AFTER_AD", SECOND_AFTER_AD);
  }
}

void readSoundSettings(const Storage& preferences) {
  records().isMusicOn = preferences.get<bool>("isMusicOn");
  records().isSoundOn = preferences.get<bool>("isSoundOn");
  records().SFXSound = preferences.get<float>("SFXSound");
  records().MusicSound = preferences.get<float>("MusicSound");
}

void checkAdFreeTimer(Storage& preferences) {
  const auto milliseconds = [&](const char* key) {
    // The times are stored as text; text without a number parses as 0, which counts as no timer
    // below.
    return std::strtoll(preferences.get<std::string>(key).c_str(), nullptr, 10);
  };
  Records& all = records();
  all.isAdmobEnable = preferences.get<bool>("isAdmobEnable");
  all.nextAdmobSeconds = milliseconds("nextAdmobSeconds");
  all.nextAdmobTime = milliseconds("nextAdmobTime");

  const bool running = all.nextAdmobSeconds != 0 && all.nextAdmobTime != 0 && !all.isAdmobEnable;
  // With an end of 5000, a launch at 4999 changes nothing and one at 5000 sets isAdmobEnable
  // again.
  if (!running || NativeBridge::getCurrentTime() < all.nextAdmobTime) return;
  all.isAdmobEnable = true;
  // Set before stopSpinTimer(), whose flush then saves it along with the cleared timer.
  preferences.set("isAdmobEnable", true);
  NativeBridge::stopSpinTimer();
}

}  // namespace

// host_ is built before director_ and destroyed after it, so java() and analytics() still answer
// while the last scene is torn down. The records belong to the process, so an earlier game's
// values must be cleared here.
GameApplication::GameApplication(const Services& services, Java& java, Analytics& analytics,
                                 std::uint64_t seed)
    : host_(java, analytics), director_(services, seed) {
  records() = {};
}

void GameApplication::start() {
  // GetBannerHeight() divides by this, so it is set before the first scene is built.
  records().Device_Resosultion_Height = director_.graphics().frameSize().height;

  // Flushed together, so that a first launch which is killed halfway is still a first launch.
  Storage& preferences = director_.storage();
  if (!preferences.get<bool>("isGameLaunchFirstTime1")) writeFirstLaunchDefaults(preferences);
  writeLaunchValues(preferences);
  readSoundSettings(preferences);
  checkAdFreeTimer(preferences);
  preferences.flush();

  analytics().start();
  director_.runScene(LodingScreen_PortraitZentorva::createScene);
}

void GameApplication::enterBackground() {
  director_.stopAnimation();
  NativeBridge::soundOff();
}

void GameApplication::enterForeground() {
  director_.startAnimation();
  NativeBridge::soundOn();
}

}  // namespace velmaris
