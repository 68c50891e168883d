/*
 * Plays level 7 by taps and checks the pictures on screen, the sounds, the logged events and the
 * saved records. Whole-level tests build a Player of their own to choose demoAds, while the
 * fixture supplies one already in the level. Playing up to a named stage stops before that stage,
 * so a test can act there first and play the stage afterwards.
 */
#include "app/state/records.h"
#include "play/play_test.h"

namespace velmaris {
namespace {

constexpr const char* kDone = "cv_done_button.png";
constexpr Vec2 kNextItems{720, 165};

class Bride : public testing::Test {
 protected:
  Bride() { player.enterLevel(7); }

  template <class Target>
  void tapAndWait(Target target, double seconds = 0.6) {
    player.tap(target);
    player.wait(seconds);
  }
  template <class Target>
  void tapTimes(Target target, int times) {
    for (int i = 0; i < times; ++i) player.tap(target);
  }

  Player player;
  const Walkthrough walkthrough = brideWalkthrough();
};

TEST(BrideWhole, IsDressedWithAndWithoutAds) {
  for (const bool demoAds : {true, false}) {
    // Each pass needs a new Player with fresh records, or LevelRateCount would read 2 the second
    // time.
    Player player({.demoAds = demoAds});
    player.enterLevel(7);
    brideWalkthrough().play(player);
    for (const char* picture :
         {"dressup_charhair2.png", "dv_dress_use_4.png", "dv_earring_use_1.png",
          "dv_neklesh_use_1.png", "dv_bracelet_use_1.png", "dv_char_crown_1.png",
          "dv_char_flower_1.png", "dv_shoes_use_4.png"}) {
      EXPECT_TRUE(player.sees(picture)) << picture;
    }
    EXPECT_EQ(player.count("java RewardVideoAD"), demoAds ? 2 : 0) << "one for each locked choice";
    EXPECT_THAT(player.lines("event"),
                ElementsAre("event GirlDressUpStart", "event GirlDressUpEnd"));
    EXPECT_EQ(player.praises(), 8);
    EXPECT_EQ(records().LevelRateCount, 1);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
  }
}

TEST(BrideWhole, SurvivesToddlers) { expectToSurviveToddlers(7, brideWalkthrough()); }

TEST_F(Bride, ItemsOpenOnTheirFirstPageAndOfferDoneOnceOneIsHeld) {
  player.wait(2.9);
  tapAndWait("dv_panel_tool_2.png", 2.3);
  // Three taps but two page sounds: the third finds no further page, and the last page holds two
  // thumbnails.
  for (int i = 0; i < 3; ++i) tapAndWait(kNextItems, 1.1);
  EXPECT_EQ(player.heard("other_button.mp3"), 2);
  EXPECT_THAT(player.findAll("dv_char_dress_thumb_*"), SizeIs(2));
  EXPECT_FALSE(player.sees(kDone));

  tapAndWait("dv_char_dress_thumb_10.png");
  tapAndWait(kDone, 1.6);
  // Another tool opens its own list on the first page with nothing held, so Done is gone again.
  tapAndWait("dv_panel_tool_1.png", 2.3);
  EXPECT_FALSE(player.sees("dv_char_dress_thumb_*"));
  EXPECT_FALSE(player.sees(kDone));
  EXPECT_THAT(player.where("makeup_hair_panel_4.png"), IsNear(Vec2{710, 284}));
}

TEST_F(Bride, ASecondVisitShowsHerChoicesAndPickingThemAgainUndoesThem) {
  walkthrough.play(player);
  player.enterLevel(7);
  for (const char* picture : {"dressup_charhair2.png", "dv_dress_use_4.png", "dv_earring_use_1.png",
                              "dv_neklesh_use_1.png", "dv_char_crown_1.png"}) {
    EXPECT_TRUE(player.sees(picture)) << picture;
  }

  // The same walkthrough now picks what she already wears, which takes it off. Hair falls back to
  // 1, while an earring can be absent and goes to 0.
  walkthrough.playUpTo(player, "dressed");
  player.wait(2);
  EXPECT_TRUE(player.sees("dressup_charhair1.png"));
  EXPECT_TRUE(player.sees("dv_shoes_use_1.png"));
  EXPECT_FALSE(player.sees("dv_earring_use_*"));
  EXPECT_FALSE(player.sees("dv_char_flower_1.png"));
  EXPECT_EQ(records().WhichMakeupApplyItem[MakeupSlot::Hair], 1);
  EXPECT_EQ(records().WhichMakeupApplyItem[MakeupSlot::Earring], 0);
  EXPECT_EQ(player.praises(), 0);
  EXPECT_FALSE(player.sees("next.png"));
}

TEST_F(Bride, TheCrownPadKeepsToItsLimitsAndANewCrownStartsAfresh) {
  walkthrough.playUpTo(player, "flowers");
  tapTimes("nailinner_panelbtn_5.png", 8);
  // Rounding to float after each added 0.1 gives 1.5000000954 at the fifth tap, stored as
  // 1.50000012, one float above 1.5. The other three taps change nothing.
  EXPECT_EQ(records().TiaraScale, 1.50000012F) << "tenths added in double precision";
  // Ten steps lead from 1.5 down to 0.5, so the last four taps test the lower limit.
  tapTimes("nailinner_panelbtn_6.png", 14);
  EXPECT_NEAR(records().TiaraScale, 0.5, 1e-6);
  tapTimes("nailinner_panelbtn_5.png", 5);
  EXPECT_EQ(records().TiaraScale, 1) << "back up along the same values";

  tapAndWait("makeup_thumbcrown_2.png");
  EXPECT_EQ(records().TiaraScale, 1);
  tapTimes("nailinner_panelbtn_2.png", 2);
  player.tap("nailinner_panelbtn_3.png");
  tapTimes(Vec2{528, 505}, 3);  // left
  tapTimes(Vec2{563, 542}, 2);  // up
  EXPECT_EQ(records().TiaraRotation, 1);
  tapAndWait(kDone, 1.6);
  EXPECT_FALSE(player.sees("nailinner_sidepanel.png"));

  // Entering again must show the crown where the pad left it, so its position has to outlast the
  // visit.
  player.enterLevel(7);
  EXPECT_THAT(player.where("dv_char_crown_2.png"), IsNear(Vec2{403, 894}));
}

TEST_F(Bride, StillCompletesAfterHomeAndNo) {
  walkthrough.playUpTo(player, "shoes");
  player.pressHome();
  tapAndWait("exit_no.png", 1.5);
  EXPECT_FALSE(player.sees("next.png"));
  walkthrough.playStage(player, "shoes");
  player.wait(0.5);
  EXPECT_EQ(player.logged("GirlDressUpEnd"), 1);
}

}  // namespace
}  // namespace velmaris
