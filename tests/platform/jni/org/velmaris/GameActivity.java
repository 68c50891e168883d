package org.velmaris;

/** The smallest host: it notes what the game asks of it. */
public final class GameActivity {
  static native void gameInit(String assetFolder, String dataFolder, boolean offscreen);
  static native void gameStart();
  static native boolean gameFrame();
  static native void gameTouch(int phase, float x, float y);
  static native void gameKey(boolean isBack);
  static native void gamePause();
  static native void gameResume();
  static native void gameDestroy();
  static native void soundOn();
  static native void soundOff();

  static void QuitGame(int code) { Calls.note("QuitGame " + code); }
  static void SaveImageToGallery(String name) { Calls.note("SaveImageToGallery " + name); }
  static void Review_Popup() { Calls.note("Review_Popup"); }
  static void AppOpenMethod() { Calls.note("AppOpenMethod"); }
  static void showVideoSponsorAdsMethod() { Calls.note("showVideoSponsorAdsMethod"); }
}
