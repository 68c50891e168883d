/*
 * Plays the game from outside the levels' own work: the first screen, the title, the map, the
 * popups, the gear and the step from one level to the next. Each test acts through the fixture's
 * player and then compares the trace of what the game did with the lines it should hold. Looking
 * through news() also clears the player's memory, so an expectation covers just what happened
 * since the look before, and the order of looks matters. Time is the game's own, so the waits can
 * close in on a limit from both sides.
 */
#include "bridge/native_bridge.h"
#include "engine/director.h"
#include "play/play_test.h"
#include "replay/recorders.h"

namespace velmaris {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kHideIcon = "java showIconAd 0 1024 0 0";
constexpr const char* kGear = "SettingItem1.png";
// The level whose next button is there from the start, and one that counts as completed at once.
constexpr int kMakeup = 5;
constexpr int kGroom = 6;

// GoogleTest builds a new fixture for each test, so each one starts from a player of its own.
class Shell : public testing::Test {
 protected:
  // What has happened since the last look, but for the squeeze's question every second.
  Lines news() {
    // The lines are copied out before forget(), which would leave nothing to return.
    Lines lines = player.lines();
    std::erase(lines, "java bannerHeight");
    player.forget();
    return lines;
  }
  // The patience of 70 seconds outlasts the slow first screen, which takes 62.5 when no
  // interstitial is ready.
  void await(const std::string& screen) {
    player.waitUntil([&] { return player.screen() == screen; }, screen, 70);
  }
  // Taking 2150 off puts the map's two resting places at -10 and -3300.
  float mapY() { return player.where("level_bg_line.png").y - 2150; }
  void openMap() {
    player.reachMap();
    player.forget();
  }

  Player player;
  const RecordingAudio& audio() { return player.game().audio(); }
};

TEST_F(Shell, TheFirstScreenCountsFastOnceAnInterstitialIsReady) {
  await("MainScreen");
  EXPECT_NEAR(player.game().time(), 8.45, 0.02);
  EXPECT_THAT(news(), ElementsAre("music BGMusic.mp3", "java isLoadinterstitialAd",
                                  "java AppOpenMethod", "screen MainScreen", "event MainScreen",
                                  "java hideBanner", kHideIcon, "java isIconLoaded", kHideIcon));
  // The trace starts afresh here, and with NO as the answer the same screen takes 62.5 seconds
  // instead of 8.45.
  player.relaunch();
  player.game().answer("isLoadinterstitialAd", "NO");
  await("MainScreen");
  EXPECT_NEAR(player.game().time(), 62.5, 0.02);
}

TEST_F(Shell, AKeyEndsTheFirstScreenAndATouchDoesNot) {
  player.tap(kWindowCentre);
  EXPECT_FALSE(player.game().hasEnded());
  player.back();
  EXPECT_TRUE(player.game().hasEnded());
}

TEST_F(Shell, TheTitleWaitsTwoSecondsAndThenOffersItsPromotions) {
  player.game().answer("isIconLoaded", "YES");
  await("MainScreen");
  EXPECT_THAT(news(), Contains("java showIconAd 50 54 100 100"));
  EXPECT_TRUE(player.sees("Ad_frame_New.png"));
  // Still inside the two seconds, so neither the tap nor the back key may leave a line.
  player.wait(1.9);
  player.tap("YoutubeButton.png");
  player.back();
  EXPECT_THAT(news(), IsEmpty());
  EXPECT_EQ(audio().musicVolume(), 0.7F);

  // Now 2.4 seconds have passed. The popup's absence shows that the early back key was dropped and
  // not merely delayed.
  player.wait(0.5);
  EXPECT_FALSE(player.sees("QuitPopup.png"));
  player.tap("YoutubeButton.png");
  player.tap("more_new_button.png");
  EXPECT_THAT(player.lines("java"), ElementsAre("java showVideoSponsorAdsMethod", "java moreApps"));
  EXPECT_EQ(player.logged("MainScreenYoutubeClick"), 1);
  // The tap lands 95 units off in both directions and must still count as a press of the button.
  player.tap(player.where("HS_Play-Button.png") + Vec2{95, 95});
  await("LevelScreen");
}

TEST_F(Shell, TheQuitPopupStaysOrQuits) {
  player.reachTitle();
  for (const char* button : {"QuitPopupBtn_2.png", "QuitPopupBtn_1.png"}) {
    // On the second round this also proves that the first button closed the popup.
    EXPECT_FALSE(player.sees("QuitPopup.png"));
    player.back();
    player.wait(0.5);
    // With the popup up, the play button must not answer; the screen's name below would show it.
    player.tap("HS_Play-Button.png");
    EXPECT_EQ(player.count("java QuitGame 0"), 0);
    player.tap(button);
    player.wait(1);
  }
  EXPECT_EQ(player.screen(), "MainScreen");
  // Nothing was forgotten between the rounds, so the count spans both: the first button did not
  // quit and the second did so once.
  EXPECT_EQ(player.count("java QuitGame 0"), 1);
  EXPECT_TRUE(player.game().hasEnded());
}

TEST_F(Shell, TheMapAsksOnEveryVisitUntilItIsAnsweredYes) {
  // Coming from the title, the map begins at its -3300 end each time, even after the question was
  // answered yes.
  const auto visitMap = [this] {
    player.reachTitle();
    player.tap("HS_Play-Button.png");
    await("LevelScreen");
    EXPECT_NEAR(mapY(), -3300, 0.1);
    player.wait(2);
  };
  visitMap();
  // No leads back to the title without another tap, for visitMap() merely waits for that screen.
  // After yes the test has to press the home button itself.
  player.tap("LevelNo.png");
  visitMap();
  player.tap("Level_Yes.png");
  player.wait(1.5);
  EXPECT_NEAR(mapY(), -10, 0.1);
  player.tap("common_Home.png");
  visitMap();
  EXPECT_FALSE(player.sees("LevelPopup.png"));
}

TEST_F(Shell, TheMapSnapsBackAtBothEnds) {
  openMap();
  player.drag({20, 300}, {20, 500});
  EXPECT_NEAR(mapY(), -10, 0.1);
  // Six drags of 600 add up to 3600, more than the 3290 between the two ends, so the map is sure
  // to be pushed past its limit.
  for (int drags = 0; drags < 6; ++drags) player.drag({20, 700}, {20, 100});
  EXPECT_NEAR(mapY(), -3300, 0.1);
  EXPECT_TRUE(player.sees("LevelButton_10.png"));
}

TEST_F(Shell, ALevelStartsOneSecondAfterATapButNotAfterADrag) {
  openMap();
  player.drag({20, 700}, {20, 300});
  for (const float by : {-60.0F, 160.0F}) {
    // The button is looked up again for each drag, because the drag before has moved the map along
    // with it.
    const Vec2 button = player.where("LevelButton_3.png");
    player.drag(button, button + Vec2{0, by});
  }
  EXPECT_THAT(news(), IsEmpty());

  const float chosenAt = mapY();
  player.tap("LevelButton_2.png");
  // A second choice within the waiting second must be ignored: one sound is heard, and SpaView is
  // the screen of level 2, not 3.
  player.tap("LevelButton_3.png");
  player.wait(0.9);
  EXPECT_THAT(news(), ElementsAre("sound PARTICLE1.mp3"));
  player.wait(0.1);
  EXPECT_THAT(news(), ElementsAre(kHideIcon, "java interstitialAd", "java bannerAdTop",
                                  "screen SpaView", "event SpaViewStart"));
  player.reachMap();
  EXPECT_NEAR(mapY(), chosenAt, 0.1) << "it scrolls back to where it was";
}

TEST_F(Shell, TheRatePromptReturnsEveryThirdCompletionUntilItIsUsed) {
  for (const char* button : {"RatePopupBtn1.png", "RatePopupBtn.png", ""}) {
    // Each enterLevel() goes through the map and so leaves the groom's level behind it. The third
    // exit is made by hand, since reachMap() would itself tap the prompt away before the test
    // could see it.
    for (int visit = 0; visit < 3; ++visit) player.enterLevel(kGroom);
    player.pressHome();
    player.tap("exit_yes.png");
    player.wait(3.2);
    // The empty name stands for the round after the prompt was used, in which it must stay away.
    ASSERT_EQ(player.sees("RatePopup.png"), *button != '\0');
    if (*button == '\0') break;
    // The home button under the prompt must not answer, or the screen would no longer be the map
    // below.
    player.tap("common_Home.png");
    player.tap(button);
    player.wait(1.5);
    EXPECT_EQ(player.screen(), "LevelScreen");
    EXPECT_FALSE(player.sees("RatePopup.png"));
  }
  // Read after a relaunch, so the answer must have been stored and not just held in memory.
  player.relaunch();
  EXPECT_TRUE(NativeBridge::GetUserDefaultBool("IsRivewDone"));
}

TEST_F(Shell, TheGearWaitsAfterTheStartAndAfterEachPress) {
  player.enterLevel(1);
  // Each pair is a wait and the presses heard so far. The gear is deaf at 1.4 seconds and answers
  // at 1.5; after a press it is deaf at 0.5 and answers at 0.6.
  for (const auto& [wait, presses] : {std::pair{1.4, 0}, {0.1, 1}, {0.5, 1}, {0.1, 2}}) {
    player.wait(wait);
    player.tap(kGear);
    EXPECT_EQ(player.heard("other_button.mp3"), presses);
  }
  player.wait(0.6);
  EXPECT_FALSE(player.sees("SettingItem2.png")) << "opened, then closed";
}

TEST_F(Shell, TheSoundSwitchHoldsForTheRunButNotOverTheBackground) {
  player.enterLevel(1);
  player.wait(1.5);
  player.tap(kGear);
  player.wait(0.7);
  EXPECT_NEAR(player.where("SettingItem3.png").x, 65 + 2.3 * player.find(kGear).box.size.width, 1);
  player.tap("SettingItem3.png");
  player.reachMap();
  player.tap("common_Home.png");
  player.reachTitle();
  // One sum checks both volumes, after a way through the map and the title.
  EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);

  player.enterLevel(1);
  player.background();
  player.foreground();
  // The trip to the background brings the effects back at 0.7, although they were switched off
  // before.
  EXPECT_EQ(audio().effectsVolume(), 0.7F);
  player.wait(1.5);
  player.tap(kGear);
  player.wait(0.7);
  player.tap("SettingItem4.png");
  EXPECT_EQ(audio().musicVolume(), 0.6F);
  EXPECT_EQ(audio().effectsVolume(), 1);
}

TEST_F(Shell, TheExitPopupHoldsTheLevelStillAndNoLetsItGoOn) {
  player.enterLevel(1);
  player.pressHome();
  EXPECT_THAT(news(), testing::IsSupersetOf({"event BackSpaExit", kHideIcon, "java hideBanner",
                                             "java showRectangleBanner 1"}));
  player.tap(Vec2{185, 169});  // the soap
  player.back();
  player.wait(3);
  // This reads lines() and not news(), because even the squeeze's question every second must stop
  // while the popup is up.
  EXPECT_THAT(player.lines(), IsEmpty());
  EXPECT_TRUE(audio().isPaused());

  // The answer counts as soon as the finger goes down, so the lines are checked before up().
  player.down(player.where("exit_no.png"));
  EXPECT_THAT(news(), ElementsAre("java bannerAdTop", "java rectangleBannerHide", kHideIcon));
  player.up();
  EXPECT_FALSE(audio().isPaused());
  player.game().answer("bannerHeight", "64");
  player.wait(1);
  // A banner of 64 leaves 960 of the window's 1024.
  EXPECT_EQ(player.game().dump().front().box.size.height, 960) << "the squeeze still watches";

  player.pressHome();
  player.forget();
  player.down(player.where("exit_yes.png"));
  EXPECT_THAT(news(),
              ElementsAre("java interstitialAd", "java rectangleBannerHide", "screen LevelScreen",
                          "event LevelScreen", "java hideBanner", kHideIcon));
  EXPECT_FALSE(audio().isPaused());
}

TEST_F(Shell, NextAndHomeWithinOneSlowFrameDoNotFreezeTheGame) {
  player.enterLevel(1);
  backMassageWalkthrough().play(player);
  player.wait(1);
  for (const char* button : {"next.png", "SettingItem2.png"}) {
    // The touches go straight to the input, with no wait between them, so that both buttons are
    // pressed before the game can act on the first.
    director().input().touch(TouchPhase::Began, player.where(button));
    director().input().touch(TouchPhase::Ended, player.where(button));
  }
  await("SpaView");
}

TEST_F(Shell, NextLeadsOnAfterThreeSecondsAndAsksForAReviewFromTheSecondLaunch) {
  // The numbers are the review requests expected on the first launch and on the second, which the
  // relaunch at the end of the loop begins.
  for (const int reviews : {0, 1}) {
    player.enterLevel(kMakeup);
    player.forget();
    player.down(player.where("next.png"));
    EXPECT_THAT(news(), ElementsAre("sound other_button.mp3", "java hideBanner", kHideIcon,
                                    "java interstitialAd", "java isIconLoaded", kHideIcon));
    player.up();
    player.tap("YoutubeButton.png");
    EXPECT_EQ(player.logged("LoadingScreenYoutubeClick"), 1);
    player.wait(2.9);
    // Counted before forget(), which would drop the request from the player's memory.
    EXPECT_EQ(player.count("java Review_Popup"), reviews);
    player.forget();
    player.wait(0.05);
    EXPECT_THAT(news(), ElementsAre(kHideIcon, kHideIcon, "java bannerAdTop", "screen BoyDressUp",
                                    "event BoyDressUpStart"));
    player.relaunch();
  }
}

}  // namespace
}  // namespace velmaris
