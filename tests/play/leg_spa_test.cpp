/*
 * Plays level 3, where the same treatment can be given to either of two legs, and checks the order
 * of the steps, the switch between legs, the choice of colour and the photo. The walkthrough
 * brings the level to a named stage, and the test then acts out of turn or in the middle of an
 * animation to see what the level ignores, keeps or resets.
 */
#include "app/state/records.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextArrow{721, 112};
constexpr const char* kSwitch = "Legv_LegButton1.png";
constexpr const char* kDone = "Legv_LegButton2.png";
constexpr const char* kOil = "Lgev_PanelTool1.png";
constexpr const char* kCutter = "Lgev_PanelTool7.png";
constexpr const char* kClose = "Levv_CloseButton.png";
constexpr const char* kOk = "Legv_RightButton.png";
constexpr const char* kDirt = "Legv_DirtLeg.png";
constexpr const char* kAnklet = "Legv_payal.png";

// The pause lets a panel or a switch of legs finish. Tests that need a touch during the movement
// call player.tap directly.
void tapAndWait(Player& player, const char* picture) {
  player.tap(picture);
  player.wait(1.6);
}

void openColours(Player& player) { tapAndWait(player, "Lgev_PanelTool8.png"); }

class LegSpa : public testing::Test {
 protected:
  LegSpa() { player.enterLevel(3); }

  Player player;
  const Walkthrough walkthrough = legSpaWalkthrough();
};

TEST(LegSpaWhole, IsPlayedToItsEndOnEitherLegWithAndWithoutAds) {
  for (const bool demoAds : {false, true}) {
    for (const bool mirrored : {false, true}) {
      Player player({.demoAds = demoAds});
      player.enterLevel(3);
      if (mirrored) tapAndWait(player, kSwitch);
      legSpaWalkthrough().play(player);
      EXPECT_THAT(player.lines("event"),
                  ElementsAre("event LegSpaViewStart", "event LegSpaViewEnd"));
      // One walkthrough serves both legs; only the place of the painted nail tells which leg was
      // treated.
      EXPECT_THAT(player.where("Legv_NailColor3.png"),
                  IsNear(mirrored ? Vec2{243, 353} : Vec2{576, 301}));
      EXPECT_EQ(player.heard("drop1.mp3"), 3);
      EXPECT_EQ(player.heard("Nail cutter.mp3"), 5);
      EXPECT_EQ(player.praises(), 6);
      EXPECT_EQ(player.heard("PARTICLE1.mp3"), 6);
      EXPECT_EQ(records().LevelRateCount, 1);
      EXPECT_THAT(player.lines("missing"), IsEmpty());
    }
  }
}

TEST(LegSpaWhole, SurvivesToddlers) { expectToSurviveToddlers(3, legSpaWalkthrough()); }

TEST(LegSpaWhole, AVideoUnlocksTheColoursForGood) {
  Player player({.demoAds = true});
  // Starts from entering the level, so it can be called again after a relaunch, when the count
  // shows whether the unlock was stored.
  const auto locksOnFirstPage = [&player] {
    player.enterLevel(3);
    legSpaWalkthrough().playUpTo(player, "colour");
    openColours(player);
    return player.findAll("Qe_watch_lock_vorl.png").size();
  };
  EXPECT_EQ(locksOnFirstPage(), 2);
  player.forget();
  player.tap("Legv_NailColorPanel4.png");
  EXPECT_EQ(player.praises(), 0) << "a locked colour is not picked";
  EXPECT_TRUE(player.watchVideoIfOffered());
  EXPECT_FALSE(player.sees("Qe_watch_lock_vorl.png"));

  player.relaunch();
  EXPECT_EQ(locksOnFirstPage(), 0);
}

TEST_F(LegSpa, TouchesOutOfTurnAreIgnored) {
  for (const char* early : {"Lgev_PanelTool3.png", "Lgev_PanelTool4.png", kDone}) player.tap(early);
  EXPECT_THAT(player.lines("sound"), IsEmpty());

  player.drag(player.where(kOil), {400, 400});
  player.wait(2);
  // Two seconds into the pouring the switch must do nothing: the bottle keeps its place and no
  // button sounds. One more second lets the pouring end.
  player.tap(kSwitch);
  EXPECT_THAT(player.where("Legv_oliBottleC.png"), IsNear(Vec2{481.5F, 578.5F})) << "still pouring";
  EXPECT_EQ(player.heard("other_button.mp3"), 0);
  player.wait(1);

  for (const char* stage : {"soap", "shower", "towel", "soak"})
    walkthrough.playStage(player, stage);
  EXPECT_THAT(player.loops(), ElementsAre("Time clock.mp3"));
  player.forget();
  // Eight rounds of half a second outlast the soak. Its closing sparkle is the only sound, so
  // neither the switch nor the camera answered.
  for (int tap = 0; tap < 8; ++tap) {  // through the rest of the clock and the draining
    player.tap(kSwitch);
    player.tap("btn_camera.png");
    player.wait(0.5);
  }
  EXPECT_THAT(player.lines("sound"), ElementsAre("sound PARTICLE1.mp3"));
  EXPECT_FALSE(player.sees("Legv_Water*"));
}

TEST_F(LegSpa, ANailIsCutOnceAndOnlyUncutNailsAreHinted) {
  walkthrough.playUpTo(player, "cut");
  player.down(player.where(kCutter));
  EXPECT_THAT(player.findAll("Hv_HintIndication.png"), SizeIs(5));
  // The condition is false at each check, so the rub runs for its full 30 moves. They give a
  // single cut, and the next hints drop from five to four.
  player.rub(
      {690, 290}, [] { return false; }, 30);
  player.up();
  EXPECT_EQ(player.heard("Nail cutter.mp3"), 1);
  EXPECT_FALSE(player.sees("Hv_HintIndication.png"));
  player.down(player.where(kCutter));
  EXPECT_THAT(player.findAll("Hv_HintIndication.png"), SizeIs(4));
}

TEST_F(LegSpa, ASwitchStopsThePagingAndTheFallingNails) {
  walkthrough.playUpTo(player, "colour");
  // A paging tap with no wait after it, so the switch arrives while the tools are still moving.
  // The oil must nevertheless stand at its first-page place afterwards.
  player.tap(Vec2{40, 112});
  tapAndWait(player, kSwitch);
  EXPECT_THAT(player.where(kOil), IsNear(Vec2{144, 150}));
  EXPECT_FALSE(player.sees("Legv_Nail*"));

  // The other leg's nail tips must lie at their own places, not where a fall begun before the
  // switch would have taken them.
  walkthrough.playUpTo(player, "cut");
  EXPECT_THAT(player.where("Legv_NailCut5.png"), IsNear(Vec2{383.5F, 293.5F}));
}

TEST_F(LegSpa, AnUnfinishedLegStartsOverAndAFinishedOneComesBackAsItWas) {
  walkthrough.playUpTo(player, "done");
  // Leaving at the last step, before Done, loses the work: two switches later the dirt is back and
  // Done has no effect.
  tapAndWait(player, kSwitch);
  tapAndWait(player, kSwitch);
  tapAndWait(player, kDone);
  EXPECT_TRUE(player.sees(kDirt));
  EXPECT_FALSE(player.sees(kAnklet));

  walkthrough.play(player);
  tapAndWait(player, kSwitch);
  // Leaves the second leg half treated, so that its foam and dirt would show if they leaked onto
  // the finished leg.
  walkthrough.playUpTo(player, "shower");
  tapAndWait(player, kSwitch);
  EXPECT_TRUE(player.sees(kAnklet));
  EXPECT_TRUE(player.sees("Legv_NailColor3.png"));
  for (const char* gone : {kDirt, kDone, "Legv_bubble.png"})
    EXPECT_FALSE(player.sees(gone)) << gone;
  player.forget();
  player.tap(kOil);
  EXPECT_THAT(player.lines("sound"), IsEmpty());
}

TEST_F(LegSpa, OnlyOkAppliesAColourAndThePickIsRemembered) {
  walkthrough.playUpTo(player, "colour");
  openColours(player);
  tapAndWait(player, kOk);
  EXPECT_TRUE(player.sees("Legv_NailColor1.png")) << "when none was picked";

  openColours(player);
  for (int press = 0; press < 3; ++press) tapAndWait(player, "Hdv_Next.png");
  EXPECT_THAT(player.findAll("Legv_NailColorPanel*"), SizeIs(2));
  player.tap("Legv_NailColorPanel10.png");
  // Not waited for, so that the OK tap falls while the panel closes. It must not apply colour 10,
  // yet the pick is kept, and OK applies it once the panel is open again.
  player.tap(kClose);
  tapAndWait(player, kOk);  // too late: the panel is closing
  EXPECT_TRUE(player.sees("Legv_NailColor1.png"));

  openColours(player);
  EXPECT_TRUE(player.sees("Legv_NailColorPanel1.png"));
  tapAndWait(player, kOk);
  EXPECT_TRUE(player.sees("Legv_NailColor10.png"));
}

TEST_F(LegSpa, ThePhotoShowsThePaintedNailsAndNoButtons) {
  // Positions are taken on entry, before play can move or hide a control.
  const std::vector<Vec2> controls{player.where(kSwitch), player.where(kDone),
                                   player.where("btn_camera.png"), kNextArrow};
  const Vec2 bigToenail{686, 368};
  const Snapshot before = Snapshot::of(player);
  walkthrough.playUpTo(player, "done");
  player.wait(3);
  const Snapshot screen = Snapshot::of(player);
  player.tap("btn_camera.png");

  // Read with no wait, so the photo must be written by the time the tap returns.
  const Snapshot photo(player.game().dataFolder() / "Legspa.png");
  EXPECT_EQ(photo.size(), kWindow);
  EXPECT_LT(difference(photo.at(bigToenail), screen.at(bigToenail)), 5);
  EXPECT_GT(difference(photo.at(bigToenail), before.at(bigToenail)), 40);
  for (const Vec2 control : controls) {
    // Samples beside the centre of a control; the arrow at {721, 112}, for example, is compared at
    // {721, 88}.
    const Vec2 face = control + Vec2{0, -24};
    EXPECT_GT(difference(photo.at(face), screen.at(face)), 20);
  }
  EXPECT_EQ(player.count("java SaveImageToGallery /Legspa.png"), 1);
}

}  // namespace
}  // namespace velmaris
