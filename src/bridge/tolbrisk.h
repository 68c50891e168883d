#pragma once

#include "engine/pinned.h"

namespace velmaris {

// Hears about rewarded videos, on the engine's thread.
class TolbriskRewardListener : Pinned {
 public:
  virtual void onRewardAdLoaded() {}
  virtual void onRewardAdFailedToLoad() {}
  virtual void onUserEarnedReward() = 0;

 protected:
  TolbriskRewardListener() = default;
  ~TolbriskRewardListener() = default;
};

// The bridge to the ad SDK.
class Tolbrisk {
 public:
  static constexpr int rectangleBannerPostion = 1;

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  // In device pixels.
  static int getBannerHeight();

  static void showInterstitialAds();
  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showRectangleBanner(int position);
  static void hideRectangleBanner();
  // The icon's centre and size, in design units.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();
  static void showMoreApps();
  static void showRewardAds();

  static void setTolbriskRewardListener(TolbriskRewardListener& listener);
  static void removeTolbriskRewardListener();

  // The SDK's reports. They may come on any thread and are handed to the engine's.
  static void reportRewardAdLoaded();
  static void reportRewardAdFailedToLoad();
  static void reportUserEarnedReward();
};

}  // namespace velmaris
