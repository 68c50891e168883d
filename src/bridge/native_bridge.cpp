/*
 * Gives the game static access to its preferences, the clock, the volumes and the host activity.
 * It keeps no state of its own: calls go through the running director, the linked Java object and
 * the shared records, so both a Director and a HostLink must exist first.
 */
#include "bridge/native_bridge.h"

#include <ctime>

#include "app/state/records.h"
#include "bridge/build_settings.h"
#include "bridge/java.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/storage.h"

namespace velmaris {
namespace {

void store(const std::string& key, Storage::Value value) {
  director().storage().set(key, std::move(value));
  director().storage().flush();
}

void callHost(const char* name, const char* signature = "()V",
              const JavaArguments& arguments = {}) {
  // The signature must match the arguments in number and type. The result is dropped, so a failed
  // call goes unnoticed here.
  java().callStatic({AppActivityPath1, name, signature}, arguments);
}

}  // namespace

void NativeBridge::SetUserDefaultBool(const std::string& key, bool value) { store(key, value); }

void NativeBridge::SetUserDefaultInt(const std::string& key, int value) { store(key, value); }

void NativeBridge::SetUserDefaultFloat(const std::string& key, float value) { store(key, value); }

bool NativeBridge::GetUserDefaultBool(const std::string& key) {
  return director().storage().get<bool>(key);
}

int NativeBridge::GetUserDefaultInt(const std::string& key) {
  return director().storage().get<int>(key);
}

float NativeBridge::GetUserDefaultFloat(const std::string& key) {
  return director().storage().get<float>(key);
}

int NativeBridge::getDate() {
  const std::time_t now = getCurrentTime() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0 and tm_year from 1900. 5 March 2024 gives 5000000 + 30000 + 2024 =
  // 5032024. With the day in front, such numbers can be tested for equality but do not sort by
  // date.
  return local.tm_mday * 1000000 + (local.tm_mon + 1) * 10000 + local.tm_year + 1900;
}

std::int64_t NativeBridge::getCurrentTime() { return director().device().epochMilliseconds(); }

// Clears the records as well as the preferences, so that the running game and the next launch
// agree. The zeros are stored as text because checkAdFreeTimer() reads these keys as strings.
void NativeBridge::stopSpinTimer() {
  records().nextAdmobSeconds = 0;
  records().nextAdmobTime = 0;
  store("nextAdmobSeconds", std::string("0"));
  store("nextAdmobTime", std::string("0"));
}

void NativeBridge::QuitGame() { callHost("QuitGame", "(I)V", {0}); }

void NativeBridge::SaveToImage(const std::string& fileName) {
  callHost("SaveImageToGallery", "(Ljava/lang/String;)V", {fileName});
}

void NativeBridge::soundOn() {
  // A sound that is switched off is left alone, so that an unmute does not bring it back.
  if (records().isMusicOn) audio().setMusicVolume(records().MusicSound);
  if (records().isSoundOn) audio().setEffectsVolume(records().SFXSound);
}

// Changes the volumes but not the records, from which soundOn() restores them.
void NativeBridge::soundOff() {
  audio().setMusicVolume(0);
  audio().setEffectsVolume(0);
}

void AdSponsor::RateGame() { callHost("Review_Popup"); }

void AdSponsor::AppOpenMethod() { callHost("AppOpenMethod"); }

void AdSponsor::showVideoSponsorAds() { callHost("showVideoSponsorAdsMethod"); }

}  // namespace velmaris
