/*
 * Plays level 4 with a simulated player and judges it by the pictures on screen, the logged lines,
 * the sounds and the saved photo. The fixture enters the level before a test body runs; the
 * walkthrough then plays up to some step and the test takes over with its own taps. The waits
 * matter, because the level ignores some touches while it animates, and forget() sets the point
 * from which later counts start.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "engine/storage.h"
#include "full_disk.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextTools{736, 204};
constexpr Vec2 kNextColours{695, 750};
constexpr Vec2 kIndexNail{256, 322};
constexpr const char* kCutter = "Hv_PanelTool5.png";
constexpr const char* kDone = "CommonDoneButton.png";
constexpr const char* kBadge = "Qe_watch_lock_vorl.png";
constexpr const char* kKey = "HandSpaViewKey1";

class HandSpa : public testing::Test {
 protected:
  explicit HandSpa(bool demoAds = false) : player({.demoAds = demoAds}) { player.enterLevel(4); }

  void tapAndWait(const char* picture, double seconds) {
    player.tap(picture);
    player.wait(seconds);
  }
  // The walkthrough stops while the soak's clock is still running, so seven seconds pass before
  // the polish tool is tapped.
  void openPolishes() {
    walkthrough.playUpTo(player, "polish");
    player.wait(7);
    tapAndWait("Hv_PanelTool7.png", 2.1);
  }
  // Forgetting first makes later counts cover this photo alone. The preview stays open; a test
  // that goes on must close it and wait about 2.1 seconds before the level answers again.
  void takePhoto() {
    player.forget();
    tapAndWait("btn_camera.png", 1.1);
  }
  std::filesystem::path photo() { return player.game().dataFolder() / "handspa.png"; }
  // A file that cannot be opened gives an empty string, not an error, so check for that before
  // comparing photos.
  std::string photoBytes() {
    std::ostringstream bytes;
    bytes << std::ifstream(photo(), std::ios::binary).rdbuf();
    return bytes.str();
  }

  Player player;
  const Walkthrough walkthrough = handSpaWalkthrough();
};

class HandSpaWithAds : public HandSpa {
 protected:
  HandSpaWithAds() : HandSpa(true) {}

  // The level is entered after the relaunch, so the count on the first page follows the stored
  // counter: three while locked, none once unlocked.
  std::size_t badgesAfterRestart() {
    player.relaunch();
    player.enterLevel(4);
    openPolishes();
    return player.findAll(kBadge).size();
  }
};

TEST(HandSpaWhole, IsPlayedToItsEndWithAndWithoutAds) {
  for (const bool demoAds : {false, true}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(4);
    handSpaWalkthrough().play(player);
    EXPECT_THAT(player.lines("event"),
                ElementsAre("event HandSpaViewStart", "event HandSpaViewEnd"));
    EXPECT_THAT(player.findAll("Hv_NailItem3Finger*"), SizeIs(10));
    EXPECT_FALSE(player.sees("Hv_HandDust.png") || player.sees("Hv_WaterInBowl.png"));
    EXPECT_EQ(player.praises(), 5);
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 5);
    EXPECT_EQ(player.heard("Nail cutter.mp3"), 8);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
  }
}

TEST(HandSpaWhole, SurvivesToddlers) { expectToSurviveToddlers(4, handSpaWalkthrough()); }

TEST_F(HandSpa, OnlyTheToolOfTheRunningStepAnswers) {
  walkthrough.playStage(player, "soap");
  player.forget();
  for (const char* tool : {"Hv_PanelTool1.png", "Hv_PanelTool4.png"}) player.tap(tool);
  player.tap(kNextTools);
  player.wait(0.7);
  for (const char* tool : {kCutter, "Hv_PanelTool6.png", "Hv_PanelTool7.png"}) {
    EXPECT_EQ(player.find(tool).opacity, 150);
    player.tap(tool);
  }
  // Six taps give one sound, the paging arrow's, so none of the five tools answered.
  EXPECT_THAT(player.lines("sound"), ElementsAre("sound other_button.mp3"));
}

TEST_F(HandSpa, TheCutterWorksByItselfAndAFallingTipIsNotCutAgain) {
  walkthrough.playUpTo(player, "cut");
  player.tap(kNextTools);
  player.wait(0.7);
  const Vec2 slot = player.where(kCutter);
  player.down(slot);
  EXPECT_THAT(player.findAll("Hv_HintIndication.png"), SizeIs(4));
  // The finger brings the cutter to a nail and then leaves for {700, 700}. The cutter stays near
  // {535, 230} all the same, even when its slot is tapped meanwhile.
  player.move({525, 225});
  player.move({700, 700});
  player.up();
  player.tap(slot);
  EXPECT_THAT(player.where("Hv_NailCutter*"), IsNear(Vec2{535, 230}));

  player.waitFor(kCutter);
  player.forget();
  player.down(slot);
  EXPECT_THAT(player.findAll("Hv_HintIndication.png"), SizeIs(3));
  // Aims at the tip falling from the nail just cut, where the cutter must stay silent.
  player.move(player.where("Hv_RightNaiCut1.png") + Vec2{25, -80});
  player.wait(0.1);
  player.up();
  EXPECT_EQ(player.heard("Nail cutter.mp3"), 0);
  EXPECT_FALSE(player.sees("Hv_HintIndication.png"));
}

TEST_F(HandSpa, TheSoakTakesOneTapAndIgnoresTheRest) {
  walkthrough.playUpTo(player, "polish");
  EXPECT_THAT(player.where("Hv_WaterInBowl.png"), IsNear(kWindowCentre));
  EXPECT_THAT(player.loops(), ElementsAre("Time clock.mp3"));
  player.forget();
  player.tap("btn_camera.png");
  // The loop has no wait of its own: it relies on the taps to move the game's clock, whose limit
  // of 120 ends it if the sparkle does not come.
  while (player.heard("PARTICLE1.mp3") == 0 && player.game().time() < 120) {
    player.tap("Hv_PanelTool6.png");
  }
  EXPECT_THAT(player.lines("sound"), ElementsAre("sound PARTICLE1.mp3"));
  EXPECT_THAT(player.loops(), IsEmpty());
}

TEST_F(HandSpa, DoneCompletesOnlyAfterAColourAndOnlyOnce) {
  openPolishes();
  // Turning the page picks no colour, so Done must not complete the level here.
  player.tap(kNextColours);
  tapAndWait(kDone, 0.5);
  EXPECT_EQ(player.logged("HandSpaViewEnd"), 0);

  tapAndWait("Hv_PanelTool7.png", 2.1);
  tapAndWait("Hv_PanelItem1.png", 0.5);
  tapAndWait(kDone, 0.5);
  EXPECT_EQ(player.logged("HandSpaViewEnd"), 1);

  tapAndWait("Hv_PanelTool7.png", 2.1);
  player.tap(kNextColours);
  // Too short for the new page to settle: the first tap on colour 10 is ignored and colour 1
  // stays, while the second, half a second later, paints.
  player.wait(1.5);
  tapAndWait("Hv_PanelItem10.png", 0.5);
  EXPECT_TRUE(player.sees("Hv_NailItem1Finger1.png")) << "the bottle was still rising";
  tapAndWait("Hv_PanelItem10.png", 0.5);
  tapAndWait(kDone, 0.5);
  EXPECT_THAT(player.findAll("Hv_NailItem10Finger*"), SizeIs(10));
  // Done was pressed twice with a colour chosen, yet the completion counts once.
  EXPECT_EQ(records().LevelRateCount, 1);
}

TEST_F(HandSpaWithAds, OneVideoUnlocksEveryColourForGood) {
  openPolishes();
  EXPECT_THAT(player.findAll(kBadge), SizeIs(3));
  tapAndWait("Hv_PanelItem4.png", 0.1);
  player.tap("Hv_PanelItem1.png");
  EXPECT_FALSE(player.sees("Hv_NailItem*")) << "neither the locked one nor one behind the popup";
  player.down(player.where("Watch_Ad_button.png"));
  player.glide({100, 100});
  player.up();
  player.wait(0.4);
  EXPECT_TRUE(player.sees("Watch_Pop_panel.png")) << "a press that slides off does nothing";
  tapAndWait("Watch_close_button.png", 1.2);
  EXPECT_THAT(player.findAll(kBadge), SizeIs(3));

  player.tap("Hv_PanelItem4.png");
  EXPECT_TRUE(player.watchVideoIfOffered());
  // Read beside the running game, as after a kill.
  EXPECT_EQ(Storage(player.game().dataFolder()).get<int>(kKey), 1);
  // Colour 9 paints without another video, so the unlock reaches beyond the colour that was asked
  // for.
  player.tap(kNextColours);
  player.wait(1.8);
  player.tap("Hv_PanelItem9.png");
  EXPECT_TRUE(player.sees("Hv_NailItem9Finger1.png"));

  EXPECT_EQ(badgesAfterRestart(), 0);
  // Counters of one and two both leave the colours open; zero locks them again.
  NativeBridge::SetUserDefaultInt(kKey, 2);
  EXPECT_EQ(badgesAfterRestart(), 0);
  NativeBridge::SetUserDefaultInt(kKey, 0);
  EXPECT_EQ(badgesAfterRestart(), 3);
}

TEST_F(HandSpa, ThePhotoShowsThePaintedNailsAndNoButtons) {
  takePhoto();
  // Both photos use the same file, so this one must be read before the second replaces it.
  const Snapshot bare(photo());
  tapAndWait("ClosePopupButton.png", 2.1);
  walkthrough.play(player);
  player.wait(6);
  const Snapshot screen = Snapshot::of(player);
  const std::array buttons{player.where("btn_camera.png"), player.where("next.png"),
                           player.where("Hv_PanelTool6.png"), player.where("Sv_Next.png")};
  takePhoto();

  EXPECT_THAT(player.lines("message"), ElementsAre("message Image Save Successfully!"));
  EXPECT_EQ(player.count("java SaveImageToGallery /handspa.png"), 1);
  const Snapshot painted(photo());
  EXPECT_EQ(painted.size(), kWindow);
  EXPECT_LT(difference(painted.at(kIndexNail), screen.at(kIndexNail)), 8);
  EXPECT_GT(difference(painted.at(kIndexNail), bare.at(kIndexNail)), 40);
  for (const Vec2 button : buttons) {
    EXPECT_GT(difference(painted.at(button), screen.at(button)), 15) << button.x << ' ' << button.y;
  }
}

TEST_F(HandSpa, ThePreviewAnswersOnlyOnceItsButtonsShowAndThenLocksTheLevelAWhile) {
  constexpr Vec2 kClose{632.5F, 827.5F};
  player.tap("btn_camera.png");
  player.wait(0.5);
  // Half a second in, neither a second save nor closing may happen; at 1.1 seconds the same tap
  // closes the preview.
  player.tap("btn_camera.png");
  player.tap(kClose);
  EXPECT_EQ(player.count("java SaveImageToGallery /handspa.png"), 1);
  EXPECT_TRUE(player.sees("Pv_FrameOnPhone.png"));

  player.wait(0.6);
  player.tap(kClose);
  EXPECT_FALSE(player.sees("Pv_FrameOnPhone.png"));
  // After closing, the level is still silent at 1.5 seconds and answers at 2.1.
  player.wait(1.5);
  player.forget();
  player.tap("Hv_PanelTool2.png");
  EXPECT_THAT(player.lines("sound"), IsEmpty());
  player.wait(0.6);
  player.tap("Hv_PanelTool2.png");
  EXPECT_EQ(player.heard("TapButton63.mp3"), 1);
}

TEST_F(HandSpa, AFailedSaveIsToldAndKeepsTheEarlierPhotoAndTheLevelGoesOn) {
  takePhoto();
  const std::string earlier = photoBytes();
  ASSERT_FALSE(earlier.empty());
  tapAndWait(kDone, 2.1);
  walkthrough.playStage(player, "soap");
  {
    // Lives only for this block, so the later save finds room again.
    const FullDisk full;
    takePhoto();
  }
  EXPECT_THAT(player.lines("message"),
              ElementsAre("message Image Save The picture could not be saved."));
  EXPECT_EQ(player.count("java SaveImageToGallery /handspa.png"), 0);
  // EXPECT_TRUE keeps the image bytes out of a failure message, where EXPECT_EQ would print them.
  EXPECT_TRUE(photoBytes() == earlier);

  tapAndWait(kDone, 2.1);
  takePhoto();
  EXPECT_EQ(player.count("java SaveImageToGallery /handspa.png"), 1);
  EXPECT_TRUE(photoBytes() != earlier) << "the next save replaces it";
}

}  // namespace
}  // namespace velmaris
