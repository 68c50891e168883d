/*
 * Plays level 2, a face treatment in many steps, and checks how each tool behaves when used in
 * part, out of turn or at the wrong place. Tests usually play up to a stage, forget what was
 * logged, and then hold or drop the tool by hand. A tool works at its tip and not under the
 * pointer, so target points are often given as the point minus the tip's offset. One test compares
 * screen pixels, because painted cream has no picture name to look for.
 */
#include "app/state/records.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr const char* kSoap = "spa_panel_item_1.png";
constexpr const char* kShower = "spa_panel_item_2.png";
constexpr const char* kClosedEyes = "char_spa_eyeclose.png";
constexpr const char* kClose = "ClosePopupButton.png";
constexpr const char* kKitchen = "spa_maskpopupbg.png";
constexpr const char* kSlice = "spa_panel_item_10_1.png";
constexpr Vec2 kMixingBowl{200, 340};

class FaceSpa : public testing::Test {
 protected:
  FaceSpa() { player.enterLevel(2); }

  // What the earlier stages logged is dropped, so the counts in a test start at the named stage.
  void playUpTo(const char* stage) {
    walkthrough.playUpTo(player, stage);
    player.forget();
  }
  // The tool jumps to its goal in one move and is let go there. The wait gives a refused tool time
  // to go back before the next step looks for it.
  void letGoAt(Vec2 from, Vec2 to) {
    player.down(from);
    player.move(to);
    player.up();
    player.wait(1.1);
  }
  void startBlending(const char* fruit) {
    letGoAt(player.where(fruit), kMixingBowl);
    letGoAt(player.where("spa_wtr_jug.png"), {380, 480});
    // The blender is dropped last and without a wait, so the callers' own waits run from the start
    // of the blending.
    player.drag(player.where("spa_blender.png"), kMixingBowl);
  }

  Player player;
  const Walkthrough walkthrough = faceSpaWalkthrough();
};

TEST(FaceSpaWhole, IsPlayedToItsEndWithAndWithoutAds) {
  for (const bool demoAds : {true, false}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(2);
    faceSpaWalkthrough().play(player);
    EXPECT_THAT(player.lines("event"), ElementsAre("event SpaViewStart", "event SpaViewEnd"));
    EXPECT_EQ(player.praises(), 24);
    EXPECT_EQ(player.heard("Time clock.mp3"), 3);
    EXPECT_EQ(records().LevelRateCount, 1);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
    for (const char* gone :
         {"char_spa_face*", "char_spa_nose*", "char_spa_dark*", "char_spa_eyebrow*",
          "char_spa_pimple*", "char_spa_c*", "spa_move*", "Sv_WaterDrop*", "Common_hand*"}) {
      EXPECT_FALSE(player.sees(gone)) << gone;
    }
    player.goToNextLevel();
    EXPECT_EQ(records().WhichLevel, 3);
  }
}

TEST(FaceSpaWhole, SurvivesToddlers) { expectToSurviveToddlers(2, faceSpaWalkthrough()); }

TEST(FaceSpaWhole, PaintingShowsOnlyWhereTheToolWentEvenUnderABanner) {
  for (const bool demoAds : {false, true}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(2);
    faceSpaWalkthrough().playUpTo(player, "face mask");
    player.wait(3);  // for the sparkles to die
    // An ad banner takes part of the window and the scene is squeezed in height. The ratio turns
    // scene heights into pixel rows, and the check below makes sure that both cases were really
    // met.
    const float squeeze = player.game().dump().front().box.size.height / kWindow.height;
    ASSERT_EQ(squeeze < 1, demoAds);
    const Snapshot before = Snapshot::of(player);

    // The brush comes in from the side and sweeps the forehead in one frame.
    const Vec2 tip{-60, 105};
    player.down(player.where("spa_panel_item_4.png"));
    // Subtracting the tip gives the pointer's place: for the brush to reach {400, 715} the pointer
    // goes to {460, 610}. The last move crosses the forehead in one jump, so the paint must fill
    // the way between two positions and not just its ends.
    for (const Vec2 point : {Vec2{-40, 200}, {-40, 715}, {400, 715}}) player.move(point - tip);
    player.up();
    player.wait(1.1);
    player.tap("spa_panel_item_4.png");  // taking it again must not take a new snapshot
    player.wait(0.5);

    const Snapshot after = Snapshot::of(player);
    const auto change = [&](Vec2 point) {
      const Vec2 pixel{point.x, point.y * squeeze};
      return difference(before.at(pixel), after.at(pixel));
    };
    // These lie along the jump, slightly above and below it, and 20 past its end.
    for (const Vec2 swept : {Vec2{300, 710}, {384, 735}, {384, 692}, {420, 715}}) {
      EXPECT_GT(change(swept), 15) << swept.x << ", " << swept.y;
    }
    // The nearest of these are 57 below the stroke and 60 past its end; the small tolerance allows
    // for slight changes in the picture.
    for (const Vec2 spared : {Vec2{384, 658}, {460, 715}, {280, 480}, {500, 450}, {384, 345}}) {
      EXPECT_LE(change(spared), 3) << spared.x << ", " << spared.y;
    }
  }
}

TEST_F(FaceSpa, WaitsForTheIntroThenBlinksAndOffersOnlyTheSoap) {
  player.wait(3.2);
  player.tap({250, 105});
  player.wait(0.4);
  EXPECT_TRUE(player.sees(kClosedEyes));
  // The shower is not due yet, so tapping it must stay silent.
  player.tap(kShower);
  EXPECT_EQ(player.heard("TapButton63.mp3"), 0);
  // The eyes open again by themselves, so this was a blink. While the soap is held, as below, they
  // stay closed.
  player.wait(0.3);
  EXPECT_FALSE(player.sees(kClosedEyes));

  player.down(player.where(kSoap));
  player.move({700, 1020});
  player.wait(6);
  EXPECT_THAT(player.where("spa_move_item_1.png"), IsNear(Vec2{700, 1010}));
  EXPECT_TRUE(player.sees(kClosedEyes));
  EXPECT_FALSE(player.sees("spa_panel_item_1_1.png"));
}

TEST_F(FaceSpa, AWashTakes17PointsAndKeepsThemWhenReleased) {
  playUpTo("wash");
  // These are 16 of the 17 points; the last one is left out so that the wash cannot finish in this
  // stroke.
  const std::vector<Vec2> points{{266, 691}, {335, 715}, {419, 715}, {500, 693},
                                 {320, 669}, {388, 672}, {455, 670}, {383, 619},
                                 {385, 535}, {472, 479}, {544, 498}, {510, 434},
                                 {460, 369}, {397, 327}, {335, 346}, {293, 391}};
  const Vec2 tip{-90, 120};
  player.down(player.where(kShower));
  const Vec2 nearMiss{25, 30};  // well inside what the stroke visibly washes, so it has to count
  // For the first point the pointer goes to {381, 601}: 266 + 25 + 90 across and 691 + 30 - 120
  // up.
  for (const Vec2 point : points) player.move(point + nearMiss - tip);
  EXPECT_THAT(player.loops(), ElementsAre("Spa_shower.mp3"));
  player.up();
  EXPECT_THAT(player.loops(), IsEmpty());
  EXPECT_FALSE(player.sees(kClosedEyes));
  player.wait(1.1);

  // Washing the first point again must add neither a drop nor progress, so the 16 drops stay 16.
  letGoAt(player.where(kShower), points.front() - tip);
  EXPECT_THAT(player.findAll("Sv_WaterDrop.png"), SizeIs(16));
  EXPECT_EQ(player.praises(), 0);

  player.down(player.where(kShower));
  // The missing point finishes the wash while the shower is still held, so praise and silence come
  // before the release.
  player.move(Vec2{304, 486} - tip);
  EXPECT_EQ(player.praises(), 1);
  EXPECT_THAT(player.loops(), IsEmpty()) << "the end lets go of the shower";
  player.up();
  player.wait(1.1);
  EXPECT_THAT(player.findAll("Sv_WaterDrop.png"), SizeIs(19));

  player.tap(kShower);
  // Three holds gave three sounds, and the tap on the spent shower adds no fourth.
  EXPECT_EQ(player.heard("Spa_shower.mp3"), 3) << "a spent tool stays on the shelf";
  letGoAt(player.where("Hv_TowelMove.png"), {360, 450});
  EXPECT_THAT(player.where("Hv_TowelMove.png"), IsNear(Vec2{640, 330}));
  // One dab of the towel takes away one of the 19 drops, and the towel goes back to its place.
  EXPECT_THAT(player.findAll("Sv_WaterDrop.png"), SizeIs(18));
}

TEST_F(FaceSpa, PadsGoOnLeftFirstAndTheStripWaitsForItsClock) {
  playUpTo("eye pads");
  // The first pad is dropped on the other eye and has to be refused without a sound.
  letGoAt(player.where("spa_panel_item_3.png"), {488, 490});
  EXPECT_EQ(player.heard("put sound.mp3"), 0);
  walkthrough.playStage(player, "eye pads");
  EXPECT_THAT(player.findAll("char_spa_darkcircle*"), SizeIs(2));
  player.wait(8.5);
  EXPECT_FALSE(player.sees("char_spa_darkcircle*"));
  EXPECT_TRUE(player.sees("Common_hand.png"));

  const Vec2 onPlate = player.where("char_spa_nosestrip1.png");
  letGoAt(onPlate, {600, 800});
  EXPECT_THAT(player.where("char_spa_nosestrip1.png"), IsNear(onPlate));
  letGoAt(onPlate, {410, 460});
  // The value is the number of tears expected after the tap. The first tap comes too early and
  // gives 0; the second, 7.5 seconds later, pulls the strip off.
  for (const int tears : {0, 1}) {
    player.tap({399, 492});
    EXPECT_EQ(player.heard("spa_dark circle tape release.mp3"), tears);
    player.wait(7.5);
  }
}

TEST_F(FaceSpa, TweezersPauseBetweenHairsAndAnEarlyCloseKeepsEveryPimple) {
  playUpTo("tweezers");
  const Vec2 atTwoHairs = Vec2{309, 660} - Vec2{14, 210};
  const auto pluck = [&](int moves) {
    return player.rub(atTwoHairs, player.hearing("eyebrow hair pick.mp3"), moves);
  };
  player.down(player.where("spa_panel_item_7.png"));
  // The first hair needs more than 55 moves and comes within the next 10. The second sits under
  // the same point but comes only after more than 13 further moves, so one touch cannot pluck both
  // together.
  EXPECT_FALSE(pluck(55));
  EXPECT_TRUE(pluck(10));
  EXPECT_FALSE(pluck(13));
  EXPECT_TRUE(pluck(6));
  player.up();
  player.wait(0.5);
  walkthrough.playStage(player, "tweezers");
  // The two hairs plucked by hand are among the eight, so the stage had six left to do.
  EXPECT_EQ(player.heard("eyebrow hair pick.mp3"), 8);

  walkthrough.playStage(player, "magnifier");
  player.tap("spa_charPimple.png");
  player.wait(1.1);
  EXPECT_THAT(player.findAll("spa_charPimple.png"), SizeIs(3));
  // One of four pimples was removed in the magnifier, but closing early discards that: four remain
  // on the face, and four are there on opening again.
  player.tap(kClose);
  player.wait(1.1);
  EXPECT_FALSE(player.sees("transparentblack.png"));
  EXPECT_THAT(player.findAll("char_spa_pimple.png"), SizeIs(4));
  walkthrough.playStage(player, "magnifier");
  EXPECT_THAT(player.findAll("spa_charPimple.png"), SizeIs(4));
}

TEST_F(FaceSpa, TheKitchenTakesThingsInOrderAndAnEarlyCloseKeepsNothing) {
  playUpTo("mixing");
  EXPECT_THAT(player.where(kClose), IsNear(Vec2{720, 980}));
  player.tap("spa_wtr_jug.png");
  player.tap("spa_blender.png");
  EXPECT_EQ(player.heard("TapButton63.mp3"), 0);
  letGoAt(player.where("spa_mask_panelfruit2.png"), {600, 400});
  EXPECT_FALSE(player.sees("spa_fruit_pieces*"));

  startBlending("spa_mask_panelfruit3.png");
  player.tap(kClose);
  // The wait outlasts the blending, so a mask made after the close would have appeared by now.
  player.wait(3);
  EXPECT_FALSE(player.sees("spa_move_item_9*"));
  walkthrough.playStage(player, "kitchen");
  EXPECT_FALSE(player.sees("spa_fruit*"));

  startBlending("spa_mask_panelfruit1.png");
  player.wait(4.3);
  EXPECT_TRUE(player.sees("spa_panel_item_91.png"));
  EXPECT_THAT(player.where("spa_move_item_9.png"), IsNear(Vec2{88, 390}));
}

TEST_F(FaceSpa, ClosingTheKitchenAsTheBlendingEndsClosesItOnceAndMakesTheMask) {
  playUpTo("mixing");
  startBlending("spa_mask_panelfruit6.png");
  // The tap is timed for the moment the blending ends and the kitchen is about to close by itself.
  // Two closings would be heard twice.
  player.wait(2.3);
  player.tap(kClose);
  player.wait(2);
  EXPECT_EQ(player.heard("pop up Window close.mp3"), 1);
  EXPECT_FALSE(player.sees(kKitchen));
  EXPECT_TRUE(player.sees("spa_move_item_96.png"));
  walkthrough.playStage(player, "fruit mask");
  EXPECT_TRUE(player.sees("char_spa_facemask3_6.png"));
}

TEST_F(FaceSpa, AnEyeTakesOneCucumberAndStaysClosedUnderIt) {
  playUpTo("cucumbers");
  // Both slices are aimed at the same eye; the second must be refused, so one sound is heard.
  for (int tries = 0; tries < 2; ++tries) letGoAt(player.where(kSlice), {500, 545});
  EXPECT_EQ(player.heard("Spa_cucumber.mp3"), 1);
  EXPECT_THAT(player.findAll(kSlice), SizeIs(1));
  player.wait(0.5);
  EXPECT_TRUE(player.sees(kClosedEyes));
}

TEST_F(FaceSpa, TheLastShowerComesBackInReachWhenSnatchedOnItsWayIn) {
  playUpTo("face cream");
  player.down({384, 512});
  ASSERT_TRUE(player.scrub({{225, 315}, {330, 410}}, player.hearing("PARTICLE1.mp3")));
  player.up();
  player.waitFor("spa_move_item_2.png");
  // The shower is snatched at the edge as soon as it appears. It must still work, and then rest at
  // its usual place rather than where it was caught.
  player.tap({767, 320});
  player.wait(1);
  EXPECT_EQ(player.heard("Spa_shower.mp3"), 1);
  EXPECT_THAT(player.where("spa_move_item_2.png"), IsNear(Vec2{650, 320}));
}

}  // namespace
}  // namespace velmaris
