package org.velmaris;

import static org.velmaris.GameActivity.*;
import static org.velmaris.Main.*;

import com.sdk.tolbrisk.TolbriskRewardedAdmob;
import java.lang.ref.WeakReference;
import java.util.List;

/** Every call in both directions, with the help of probe.cpp. */
public final class Bridge {
  /** Makes each of the game's calls once, and gives the three answers. */
  static native String callEverything(boolean onNativeThread);
  /** Calls both methods within this one native call, and notes the last one's answer. */
  static native void call(String classPath, String firstMethod, String lastMethod, String text);
  static native void listen();
  static native boolean isLocking();
  static native int musicVolume();

  static WeakReference<String> remembered;

  static String echo(String text) { return text + text.codePointCount(0, text.length()); }
  static String nothing(String text) { return null; }
  static String fail(String text) { throw new IllegalStateException(text); }

  static String remember(String text) {
    remembered = new WeakReference<>(text);
    return text;
  }

  static String isForgotten(String text) {
    System.gc();
    return String.valueOf(remembered.get() == null);
  }

  public static void run(String library, String assets, String data) throws Exception {
    System.load(library);
    reportsMadeBeforeTheGameWaitForIt(assets, data);
    everyCallArrives();
    failedCallsLeaveNothingBehind();
    reportsArriveWithTheNextFrame();
    volumesChangeAtOnce();

    gameInit(assets, data, true);
    expect(false, isLocking());
    gameStart();
    gameFrame();
    expect(true, isLocking());
    gameDestroy();
  }

  static void reportsMadeBeforeTheGameWaitForIt(String assets, String data) throws Exception {
    onAnotherThread(TolbriskRewardedAdmob::TolbriskOnRewardADLoaded, GameActivity::soundOff);
    gameInit(assets, data, true);
    gameStart();
    gameFrame();
    expect(true, isLocking());
    expect(0, musicVolume());
  }

  static void everyCallArrives() {
    for (boolean onNativeThread : new boolean[] {false, true}) {
      Calls.seen.clear();
      expect("true true 120", callEverything(onNativeThread));
      expect(
          List.of("QuitGame 0", "SaveImageToGallery /handspa.png", "Review_Popup", "AppOpenMethod",
              "showVideoSponsorAdsMethod", "interstitialAd", "bannerAdTop", "hideBanner",
              "showRectangleBanner 1", "rectangleBannerHide", "showIconAd 50 54 100 100",
              "showIconAd 0 1024 0 0", "moreApps", "RewardVideoAD"),
          Calls.seen);
    }
  }

  static void failedCallsLeaveNothingBehind() {
    String self = "org/velmaris/Bridge";
    for (String method : List.of("absent", "fail", "nothing")) {
      expect("(none)", answer(self, "echo", method, ""));
      expect("\u0936\uD83D\uDC70" + 2, answer(self, method, "echo", "\u0936\uD83D\uDC70"));
    }
    expect("(none)", answer("org/velmaris/Absent", "echo", "echo", ""));
    expect("true", answer(self, "remember", "isForgotten", "a local reference would keep this"));

    Calls.reaction = call -> fail(call);
    expect("true true 120", callEverything(false));
    Calls.reaction = call -> {};
  }

  static String answer(String classPath, String firstMethod, String lastMethod, String text) {
    call(classPath, firstMethod, lastMethod, text);
    return Calls.seen.get(Calls.seen.size() - 1);
  }

  static void reportsArriveWithTheNextFrame() throws Exception {
    listen();
    Calls.seen.clear();
    onAnotherThread(
        TolbriskRewardedAdmob::TolbriskOnRewardAdFailedToLoad,
        TolbriskRewardedAdmob::TolbriskOnRewardADLoaded,
        TolbriskRewardedAdmob::TolbriskOnUserEarnedReward);
    expect(List.of(), Calls.seen);
    gameFrame();
    expect(List.of("failed", "loaded", "earned"), Calls.seen);
  }

  static void volumesChangeAtOnce() throws Exception {
    int stored = 13; // a first launch's 0.1, of the mixer's 128
    onAnotherThread(GameActivity::soundOn);
    expect(stored, musicVolume());
    gamePause();
    expect(0, musicVolume());
    gameResume();
    expect(stored, musicVolume());
    onAnotherThread(GameActivity::soundOff);
    expect(0, musicVolume());
  }
}
