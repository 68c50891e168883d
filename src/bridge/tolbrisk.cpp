/*
 * Carries requests to the ad SDK and its reports back. Requests go out through java() at once.
 * Reports are posted to the director and reach the single registered listener when its next step
 * runs the posted work, so a listener can change the scene's state without locking.
 */
#include "bridge/tolbrisk.h"

#include <sstream>

#include "app/state/records.h"
#include "bridge/build_settings.h"
#include "bridge/java.h"
#include "engine/director.h"
#include "engine/graphics.h"

namespace velmaris {
namespace {

TolbriskRewardListener* tolbriskRewardListener = nullptr;

void request(const char* name, const char* signature = "()V", const JavaArguments& arguments = {}) {
  java().callStatic({kAdBridgeClass, name, signature}, arguments);
}

std::string ask(const char* name) {
  // A call that fails reads as empty text, which the callers below take as "not loaded" or as a
  // height of 0.
  return java().callStatic({kAdBridgeClass, name, "()Ljava/lang/String;"}, {}).value_or("");
}

void tellListener(void (TolbriskRewardListener::*operation)()) {
  // Tested when the posted work runs, not when the report came in, so a listener removed in
  // between is not called. The pointer does not own the listener, which must be removed before it
  // is destroyed.
  if (tolbriskRewardListener != nullptr) (tolbriskRewardListener->*operation)();
}

}  // namespace

bool Tolbrisk::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }

bool Tolbrisk::isInterstitalADLoaded() { return ask("isLoadinterstitialAd") == "YES"; }

int Tolbrisk::getBannerHeight() {
  int height = 0;
  std::istringstream(ask("bannerHeight")) >> height;
  return height;
}

void Tolbrisk::showInterstitialAds() { request("interstitialAd"); }

void Tolbrisk::showBannerAdsTop() { request("bannerAdTop"); }

void Tolbrisk::hideBannerAds() { request("hideBanner"); }

void Tolbrisk::showRectangleBanner(int position) {
  request("showRectangleBanner", "(I)V", {position});
}

void Tolbrisk::hideRectangleBanner() { request("rectangleBannerHide"); }

// The SDK wants whole pixels, from the top left of the screen.
void Tolbrisk::showIconAd(float x, float y, float width, float height) {
  const Size frame = director().graphics().frameSize();
  const auto across = [&](float units) {
    return static_cast<int>(units * frame.width / kWindow.width);
  };
  const auto down = [&](float units) {
    return static_cast<int>(units * frame.height / kWindow.height);
  };
  // The y axis is turned over and the centre becomes a corner. With a window 1000 units high on a
  // frame of 2000 pixels, an icon at y 900 and 100 high has its top at 1000 - 900 - 50 = 50 units,
  // which is pixel 100.
  request(
      "showIconAd", "(IIII)V",
      {across(x - width / 2), down(kWindow.height - y - height / 2), across(width), down(height)});
}

// There is no separate request for hiding: an icon of zero width and height is sent instead.
void Tolbrisk::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Tolbrisk::showMoreApps() { request("moreApps"); }

void Tolbrisk::showRewardAds() { request("RewardVideoAD"); }

void Tolbrisk::setTolbriskRewardListener(TolbriskRewardListener& listener) {
  // There is one slot, so a new listener replaces the one before it.
  tolbriskRewardListener = &listener;
}

void Tolbrisk::removeTolbriskRewardListener() { tolbriskRewardListener = nullptr; }

void Tolbrisk::reportRewardAdLoaded() {
  director().post([] {
    // Set before the listener is told, so that it already sees the new value, and set even when
    // nobody listens.
    records().LockManage = true;
    tellListener(&TolbriskRewardListener::onRewardAdLoaded);
  });
}

void Tolbrisk::reportRewardAdFailedToLoad() {
  director().post([] { tellListener(&TolbriskRewardListener::onRewardAdFailedToLoad); });
}

void Tolbrisk::reportUserEarnedReward() {
  director().post([] { tellListener(&TolbriskRewardListener::onUserEarnedReward); });
}

}  // namespace velmaris
