#pragma once

#include <cstdint>
#include <string>

namespace velmaris {

// Preferences, the calendar, and the calls to and from the host activity.
class NativeBridge {
 public:
  // Each write is flushed at once; an absent key reads as false or 0.
  static void SetUserDefaultBool(const std::string& key, bool value);
  static void SetUserDefaultInt(const std::string& key, int value);
  static void SetUserDefaultFloat(const std::string& key, float value);
  static bool GetUserDefaultBool(const std::string& key);
  static int GetUserDefaultInt(const std::string& key);
  static float GetUserDefaultFloat(const std::string& key);

  // The local date as day * 1000000 + month * 10000 + year.
  static int getDate();
  // Milliseconds since the epoch.
  static std::int64_t getCurrentTime();
  // Ends the ad-free timer.
  static void stopSpinTimer();

  static void QuitGame();
  // The name of a file in the writable folder, behind a slash.
  static void SaveToImage(const std::string& fileName);

  // The host's mute and unmute; it calls them on a thread of its own.
  static void soundOn();
  static void soundOff();
};

// What the game asks the host to show.
class AdSponsor {
 public:
  static void RateGame();
  static void AppOpenMethod();
  static void showVideoSponsorAds();
};

}  // namespace velmaris
