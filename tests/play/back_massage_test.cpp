/*
 * Plays the first level with a simulated player and checks what is seen, heard and logged. A
 * walkthrough divides the level into named stages, so a test can play up to the part it is about
 * and then act by hand at fixed points of the window. The tests cover the complete level, single
 * tools, page turns in awkward moments, and finishing the steps in an unusual order.
 */
#include "app/state/records.h"
#include "play/play_test.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextArrow{721, 112};
constexpr Vec2 kPreviousArrow{40, 112};
constexpr const char* kSoap = "Bmv_PanelTool2.png";
constexpr const char* kShower = "Bmv_PanelTool3.png";
constexpr const char* kStones = "Bmv_PanelTool9.png";

class BackMassage : public testing::Test {
 protected:
  BackMassage() { player.enterLevel(1); }

  void turnPage(Vec2 arrow, int times = 1) {
    for (int i = 0; i < times; ++i) {
      player.tap(arrow);
      // Lets the page come to rest, since an arrow tapped during a turn has no effect.
      player.wait(0.7);
    }
  }
  std::size_t bubbles() {
    // Gives the last move time to show before the sprites are counted.
    player.wait(0.1);
    return player.findAll("Legv_bubble.png").size();
  }

  Player player;
  const Walkthrough walkthrough = backMassageWalkthrough();
};

TEST(BackMassageWhole, IsPlayedToItsEndWithAndWithoutAds) {
  for (const bool demoAds : {false, true}) {
    // Each round needs a player of its own, because ads are chosen when the player is made.
    Player player({.demoAds = demoAds});
    player.enterLevel(1);
    backMassageWalkthrough().play(player);
    EXPECT_THAT(player.lines("event"), ElementsAre("event BackSpaStart", "event BackSpaEnd"));
    EXPECT_EQ(player.praises(), 9);
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 12);
    EXPECT_EQ(records().LevelRateCount, 1);
    EXPECT_EQ(records().nextName, "BackSpaNext");
    EXPECT_THAT(player.lines("missing"), IsEmpty());
    player.goToNextLevel();
    EXPECT_EQ(records().WhichLevel, 2);
  }
}

TEST(BackMassageWhole, SurvivesToddlers) { expectToSurviveToddlers(1, backMassageWalkthrough()); }

TEST_F(BackMassage, SoapRaisesOneBubbleAMoveAndKeepsThemUntilThePageTurns) {
  player.tap(kShower);
  EXPECT_EQ(player.heard("TapButton63.mp3"), 0) << "the shower waits for the soap";

  const Vec2 twoBubbles{445, 600};
  player.down(player.where(kSoap));
  player.move(twoBubbles);
  EXPECT_EQ(bubbles(), 1);
  player.up();
  player.down(player.where(kSoap));
  // The condition is never met, so the rub lasts its full 140 moves.
  player.rub(
      twoBubbles, [] { return false; }, 140);
  player.up();
  EXPECT_GT(bubbles(), 1);
  EXPECT_EQ(player.heard("Spa_soap rub.mp3"), 2) << "once in 1.28 s";

  turnPage(kNextArrow);
  turnPage(kPreviousArrow);
  EXPECT_EQ(bubbles(), 0);
}

TEST_F(BackMassage, AReleasedShowerFallsSilentAndKeepsWhatItWashed) {
  walkthrough.playStage(player, "soap");
  player.down(player.where(kShower));
  player.move({264, 548});
  EXPECT_THAT(player.loops(), ElementsAre("Spa_shower.mp3"));
  player.move({700, 1020});
  EXPECT_THAT(player.where("Legv_ShowerMove.png"), IsNear(Vec2{700, 1010}));
  player.up();
  EXPECT_THAT(player.loops(), IsEmpty());
  // Washed bubbles need a moment to vanish before the rest can be counted.
  player.wait(1.1);
  // The soap stage leaves 22 bubbles, and each one washed takes 10 off the opacity of the dirt.
  // With 19 left, 3 are washed and the opacity is 225.
  const int washed = 22 - static_cast<int>(bubbles());
  EXPECT_GT(washed, 0);
  EXPECT_EQ(player.find("Bmv_Character_dirt.png").opacity, 255 - 10 * washed);

  walkthrough.playStage(player, "shower");
  // Washing all 22 would only bring the opacity down to 35, so the dirt has to be taken away
  // separately when the stage is complete.
  EXPECT_FALSE(player.sees("Bmv_Character_dirt.png"));
  EXPECT_THAT(player.findAll("spa_drop.png"), SizeIs(22));
}

TEST_F(BackMassage, ArrowsTurnOnePageAtATimeAndAnInjuryTakes93Moves) {
  // Of these three taps only one turns a page and sounds: there is nothing before the first page,
  // and the last tap comes while the page is still turning.
  player.tap(kPreviousArrow);
  player.tap(kNextArrow);
  turnPage(kNextArrow);
  EXPECT_EQ(player.heard("other_button.mp3"), 1);

  // The tool works at an offset of (-50, 135) from the finger. To reach the injury at (446, 604),
  // the finger has to be at (496, 469).
  const Vec2 atFirstInjury = Vec2{446, 604} - Vec2{-50, 135};
  player.down(player.where("Bmv_PanelTool6.png"));
  // After 92 moves the sound has not been heard; the one move that follows brings it, which fixes
  // the number at 93.
  EXPECT_FALSE(player.rub(atFirstInjury, player.hearing("PARTICLE1.mp3"), 92));
  EXPECT_TRUE(player.rub(atFirstInjury, player.hearing("PARTICLE1.mp3"), 1));
  EXPECT_THAT(player.findAll("Bmv_BackInjury.png"), SizeIs(3));
}

TEST_F(BackMassage, TheOilIsHeardEvenRightAfterARubOfTheMassage) {
  turnPage(kNextArrow, 3);
  player.drag({400, 400}, {400, 420});
  turnPage(kPreviousArrow);
  player.down(player.where("Bmv_PanelTool8.png"));
  player.move({460, 290});
  // Each tool must time its sound separately. With one shared pause between sounds, the rub just
  // before would keep the oil silent.
  EXPECT_EQ(player.heard("backSpa_oil rub.mp3"), 1);
  EXPECT_EQ(player.heard("Mask Spread.mp3"), 1);
}

TEST_F(BackMassage, StonesWaitForTheMassageAndStartOverAfterAPageTurn) {
  turnPage(kNextArrow, 3);
  // The stones are shown faded for as long as the massage is not done.
  EXPECT_EQ(player.find(kStones).opacity, 150);
  walkthrough.playStage(player, "massage");
  walkthrough.playStage(player, "stones");

  player.tap("Bmv_CharTons1.png");
  turnPage(kPreviousArrow);  // while that stone still slides
  turnPage(kNextArrow);
  EXPECT_FALSE(player.sees("Bmv_CharTons*"));
  walkthrough.playStage(player, "stones");
  // The slide that was cut short must not leave the stone displaced when the stage is played
  // again.
  EXPECT_THAT(player.where("Bmv_CharTons1.png"), IsNear(Vec2{392, 674.5F}));
}

TEST_F(BackMassage, CompletesOnceWhicheverStepComesLast) {
  // Leaves out the stages that come before the spray, so the level cannot be complete yet.
  for (const char* stage : {"spray", "oil", "second shower", "second towel", "massage", "stones"}) {
    walkthrough.playStage(player, stage);
  }
  for (const SeenSprite& stone : player.findAll("Bmv_CharTons*")) player.tap(stone.box.centre());
  for (int wash = 0; wash < 2; ++wash) {
    turnPage(kNextArrow);
    turnPage(kPreviousArrow, 3);
    // The first washing supplies the missing steps and takes the count from 0 to 1. The second
    // repeats them, and the count must stay at 1.
    EXPECT_EQ(player.logged("BackSpaEnd"), wash);
    walkthrough.playUpTo(player, "spray");
    EXPECT_EQ(player.logged("BackSpaEnd"), 1);
  }
}

}  // namespace
}  // namespace velmaris
