package org.velmaris;

import static org.velmaris.GameActivity.*;
import static org.velmaris.Main.*;

import com.sdk.tolbrisk.TolbriskRewardedAdmob;
import java.nio.file.Files;
import java.nio.file.Path;

/** Hosts the library as it is shipped, from the entry point to the title's quit button. */
public final class Hosting {
  public static void run(String library, String assets, String data) throws Exception {
    System.load(library);
    callsWithoutAGameDoNothing();
    try {
      gameInit(null, data, true);
      throw new AssertionError("the game started without its assets");
    } catch (IllegalStateException expected) {
      callsWithoutAGameDoNothing();
    }

    gameInit(assets, data, true);
    gameStart();
    gameKey(false);
    expect(false, gameFrame()); // any key ends the first screen

    gameInit(assets, data, true);
    gameStart();
    playUntil("AppOpenMethod", () -> {});
    playUntil("moreApps", () -> tap(530, 709));
    Calls.reaction = call -> {
      if (call.startsWith("QuitGame")) gameDestroy();
    };
    playUntil("QuitGame 0", () -> {
      gameKey(true);
      tap(265, 599);
    });
    callsWithoutAGameDoNothing();
    expect(true, Files.readString(Path.of(data, "preferences.xml")).contains("FirstTimeRateUs"));
  }

  static void callsWithoutAGameDoNothing() throws Exception {
    onAnotherThread(
        GameActivity::soundOff,
        GameActivity::soundOn,
        TolbriskRewardedAdmob::TolbriskOnRewardADLoaded,
        TolbriskRewardedAdmob::TolbriskOnRewardAdFailedToLoad,
        TolbriskRewardedAdmob::TolbriskOnUserEarnedReward);
    gameStart();
    tap(0, 0);
    gameKey(true);
    gamePause();
    gameResume();
    expect(false, gameFrame());
    gameDestroy();
  }

  static void tap(float x, float y) {
    gameTouch(0, x, y);
    gameTouch(2, x, y);
  }

  static void playUntil(String call, Runnable input) throws InterruptedException {
    long deadline = System.nanoTime() + 180_000_000_000L;
    while (!Calls.seen.contains(call)) {
      if (System.nanoTime() > deadline) throw new AssertionError("no " + call + ": " + Calls.seen);
      input.run();
      gameFrame();
      Thread.sleep(50);
    }
  }
}
