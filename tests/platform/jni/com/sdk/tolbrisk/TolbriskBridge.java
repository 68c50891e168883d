package com.sdk.tolbrisk;

import org.velmaris.Calls;

/** Stands in for the ad SDK. */
public final class TolbriskBridge {
  static String isIconLoaded() { return "YES"; }
  static String isLoadinterstitialAd() { return "YES"; }
  static String bannerHeight() { return "120"; }

  static void interstitialAd() { Calls.note("interstitialAd"); }
  static void bannerAdTop() { Calls.note("bannerAdTop"); }
  static void hideBanner() { Calls.note("hideBanner"); }
  static void showRectangleBanner(int position) { Calls.note("showRectangleBanner " + position); }
  static void rectangleBannerHide() { Calls.note("rectangleBannerHide"); }
  static void moreApps() { Calls.note("moreApps"); }
  static void RewardVideoAD() { Calls.note("RewardVideoAD"); }

  static void showIconAd(int left, int top, int width, int height) {
    Calls.note("showIconAd " + left + " " + top + " " + width + " " + height);
  }
}
