/*
 * Plays level 5, the make-up table, and checks both what she wears on screen and what the records
 * keep for other visits and for the dress-up level. Tests open a list, tap a card and then work
 * with a brush, eraser or spoon, whose progress is measured in finger moves: use() makes a fixed
 * number, while movesToFinish() counts until the sparkle is heard. The popup for mixing lip colour
 * needs its steps in order: colour, water, then spoon.
 */
#include "player/walkthroughs/makeup.h"

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

using namespace makeup;
using enum MakeupSlot;

constexpr const char* kHairTool = "makeup_downpanel_tool1.png";
// The card number takes the place of %d, so card 3 is makeup_hair_panel_3.png.
constexpr const char* kHairCards = "makeup_hair_panel_%d.png";
constexpr const char* kPalette = "makeup_eyeshdow_panel_1.png";
constexpr const char* kShadowCards = "makeup_eyeshadow_panel_%d.png";
constexpr const char* kShadowBrush = "makeup_eyeshdow_panel_use.png";
constexpr const char* kBlushTool = "makeup_panel_blush.png";
constexpr const char* kBlushCards = "makeup_blush_panel_%d.png";
constexpr const char* kArrow = "common_ArrowIndication.png";
// Stirring counts at this point and not at {400, 350}, which is off the bowl.
constexpr Vec2 kOverBowl{215, 350};

int recorded(MakeupSlot slot) { return records().WhichMakeupApplyItem[slot]; }

class Makeup : public testing::Test {
 protected:
  // Tests that enter the level again repeat the wait of 3.4 seconds before they open a list.
  explicit Makeup(bool demoAds = false) : player({.demoAds = demoAds}) {
    player.enterLevel(5);
    player.wait(3.4);
  }

  // The condition is false at each check, so exactly the given number of moves is made. The finger
  // must already be down and stays down.
  void rub(Vec2 point, int moves) {
    player.rub(
        point, [] { return false; }, moves);
  }
  // Takes the tool, rubs with it and lets it fly home.
  void use(const char* tool, Vec2 point, int moves) {
    player.down(player.where(tool));
    rub(point, moves);
    player.up();
    player.wait(1);
  }
  // The finger is down.
  int movesUntilSparkle(Vec2 point) {
    // Asked for before the first move, so that a sparkle from earlier work does not end the count
    // at once.
    const auto sparkled = player.hearing("PARTICLE1.mp3");
    int moves = 0;
    // The move that brings the sparkle is included in the count. A result of 300 means that it did
    // not come.
    for (; moves < 300 && !sparkled(); ++moves) player.move(point);
    player.up();
    player.wait(1.5);
    return moves;
  }
  int movesToFinish(const char* tool, Vec2 point) {
    player.down(player.where(tool));
    return movesUntilSparkle(point);
  }
  // Ends with the finger still down on the spoon, so the caller can stir at once and must lift it
  // afterwards.
  void startStirring(int colour) {
    openLipPopup(player);
    pourColour(player, colour);
    pourWater(player);
    dipSpoon(player);
  }
  void closePopup() {
    player.tap("ClosePopupButton.png");
    player.wait(0.4);
  }

  Player player;
};

class MakeupWithAds : public Makeup {
 protected:
  MakeupWithAds() : Makeup(true) {}
};

TEST(MakeupWhole, IsPlayedWithAndWithoutAdsAndShowsItsChoicesOnTheNextVisit) {
  for (const bool demoAds : {true, false}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(5);
    EXPECT_TRUE(player.sees("next.png"));
    makeupWalkthrough().play(player);
    // Unlike the two spas, a full walkthrough here logs no end event and counts no completed
    // level.
    EXPECT_THAT(player.lines("event"), ElementsAre("event MakeupViewStart"));
    EXPECT_EQ(player.praises(), 7) << "painting earns none";
    EXPECT_EQ(records().LevelRateCount, 0);
    EXPECT_THAT(player.lines("missing"), IsEmpty());

    // Enters again in the same run, so what she wears now can only come from what the first visit
    // kept.
    player.enterLevel(5);
    for (const char* worn :
         {"makeup_applyhair_3.png", "makeup_applyeyeball_8.png", "makeup_applyeyeshadow_2.png",
          "makeup_applyeyelash_4.png", "makeup_applyblush_2.png", "makeup_applylips_2.png",
          "makeup_apply_necklace_3.png", "makeup_apply_earring_3.png", "makeup_applycrown_3.png"}) {
      EXPECT_TRUE(player.sees(worn)) << worn;
    }
  }
}

TEST(MakeupWhole, SurvivesToddlers) { expectToSurviveToddlers(5, makeupWalkthrough()); }

TEST_F(Makeup, ASecondTapTakesAnItemOffAndADragOnlyScrolls) {
  openList(player, kHairTool);
  const Vec2 card = player.where("makeup_hair_panel_3.png");
  // A drag of only 12 units already counts as scrolling, so the card under the finger is not
  // chosen.
  player.drag(card, card - Vec2{0, 12});
  EXPECT_EQ(recorded(Hair), 0);
  tapThumbnail(player, kHairCards, 3);
  tapThumbnail(player, kHairCards, 3);
  // Taking hair off falls back to style 1, whereas taking blush off leaves 0, none at all.
  EXPECT_EQ(recorded(Hair), 1);
  EXPECT_TRUE(player.sees("makeup_applyhair_1.png"));

  openList(player, kBlushTool);
  tapThumbnail(player, kBlushCards, 10);
  tapThumbnail(player, kBlushCards, 10);
  EXPECT_EQ(recorded(Blush), 0);
  EXPECT_FALSE(player.sees("makeup_applyblush_*"));
  // Two for the two picks: taking an item off earns no praise.
  EXPECT_EQ(player.praises(), 2);
}

TEST_F(MakeupWithAds, AVideoUnlocksOneKindForGood) {
  openList(player, kHairTool);
  tapThumbnail(player, kHairCards, 9);
  EXPECT_EQ(recorded(Hair), 9) << "the last two are free";
  tapThumbnail(player, kHairCards, 8);
  EXPECT_EQ(recorded(Hair), 9);
  EXPECT_TRUE(player.watchVideoIfOffered());
  EXPECT_EQ(NativeBridge::GetUserDefaultInt("MakeupViewKey1"), 1);

  player.relaunch();  // the counter outlives the run
  player.enterLevel(5);
  player.wait(3.4);
  openList(player, kHairTool);
  EXPECT_FALSE(player.sees("Qe_watch_lock_vorl.png"));
  NativeBridge::SetUserDefaultInt("MakeupViewKey1", 2);
  player.enterLevel(5);
  player.wait(3.4);
  openList(player, kHairTool);
  EXPECT_FALSE(player.sees("Qe_watch_lock_vorl.png")) << "a second video does not lock it again";
  openList(player, kPalette);
  // Hair is unlocked by now, but eyeshadow has a counter of its own and still asks for a video.
  tapThumbnail(player, kShadowCards, 1);
  EXPECT_FALSE(player.sees(kShadowBrush));
  EXPECT_TRUE(player.watchVideoIfOffered());
  EXPECT_EQ(NativeBridge::GetUserDefaultInt("MakeupViewKey3"), 1);
}

TEST_F(MakeupWithAds, PaintAppearsUnderTheTipDespiteTheBanner) {
  struct Case {
    const char* tool;
    const char* cards;
    const char* brush;
    Vec2 tip;  // from the finger
    Vec2 painted;
    Vec2 untouched;
  };
  // The banner makes the scene shorter. This is the height of the background as a share of the
  // window, and 1 if the background is not found.
  const float squeeze = [this] {
    for (const SeenSprite& sprite : player.game().dump()) {
      if (sprite.picture == "makeup_bg.png") return sprite.box.size.height / kWindow.height;
    }
    return 1.0F;
  }();
  // Without a real squeeze the test would prove nothing about the banner, so it stops here.
  ASSERT_LT(squeeze, 0.96F);

  for (const Case& test :
       {Case{kPalette, kShadowCards, kShadowBrush, {-70, 120}, {500, 634}, {268, 634}},
        Case{"makeup_panellips.png",
             "makeup_lipsh_panel_%d.png",
             "makeup_lipsh_move_9.png",
             {0, 170},
             {410, 394},
             {358, 394}}}) {
    openList(player, test.tool);
    tapThumbnail(player, test.cards, 9);
    const Snapshot before = Snapshot::of(player);
    player.down(player.where(test.brush));
    player.move({100, 0});  // round her face, so that no stroke crosses the other side
    player.move({700, 0});
    // Subtracting the tip's offset gives the place for the finger: to paint at {500, 634} with the
    // tip at {-70, 120}, it goes to {570, 514}. The last stroke runs level from the right and
    // stops short of the untouched side.
    player.move(Vec2{700, test.painted.y} - test.tip);
    player.move(test.painted - test.tip);
    player.up();
    player.wait(0.5);
    const Snapshot after = Snapshot::of(player);
    // Snapshots show the squeezed scene, so the height is scaled before a pixel is read: with a
    // squeeze of 0.9, 634 becomes 570.6.
    const auto change = [&](Vec2 point) {
      return difference(before.at({point.x, point.y * squeeze}),
                        after.at({point.x, point.y * squeeze}));
    };
    EXPECT_GT(change(test.painted), 30) << test.brush;
    EXPECT_LT(change(test.untouched), 6) << test.brush;
  }
}

TEST_F(Makeup, PaintingTakesAHundredHitsAcrossReleases) {
  constexpr Vec2 kOnLid{450, 490};
  openList(player, kPalette);
  tapThumbnail(player, kShadowCards, 2);
  // These 30 hits are lost when another colour is picked. The next 60 count, the 60 off the lid do
  // not, and tapping the same card again resets nothing, so 40 more make the hundred.
  use(kShadowBrush, kOnLid, 30);
  tapThumbnail(player, kShadowCards, 3);  // starts afresh
  use(kShadowBrush, kOnLid, 60);
  use(kShadowBrush, {450, 200}, 60);
  tapThumbnail(player, kShadowCards, 3);  // changes nothing
  EXPECT_EQ(movesToFinish(kShadowBrush, kOnLid), 40);
  EXPECT_THAT(player.where(kShadowBrush), IsNear(Vec2{100, 345}));
}

TEST_F(Makeup, ABrushThatIsStillComingInLeavesWithItsPage) {
  openList(player, kPalette);
  player.tap("makeup_eyeshadow_panel_2.png");
  // Follows the card with no wait, while the brush is still sliding in. The brush must go, but the
  // choice is already recorded.
  player.tap(kNextArrow);
  player.wait(0.6);
  EXPECT_FALSE(player.sees(kShadowBrush));
  EXPECT_EQ(recorded(Eyeshadow), 2);
}

TEST_F(Makeup, LashesCanBeErasedOnlyOnceTheyAreBrushedOn) {
  constexpr const char* kBrush = "makeup_eyelash_panel_use.png";
  constexpr Vec2 kBrushing{400, 430};
  constexpr Vec2 kErasing{400, 500};
  openList(player, "makeup_eyelash_panel_1.png");
  tapThumbnail(player, "makeup_panel_eyelash%d.png", 3);
  use(kBrush, kBrushing, 60);
  // Does nothing, because the lashes are only partly brushed on. After 60 strokes the new pair
  // stands at opacity 60 and the plain pair at 255 - 60 = 195.
  use("makeup_eraser.png", kErasing, 20);
  EXPECT_EQ(player.find("makeup_applyeyelash_3.png").opacity, 60);
  EXPECT_EQ(player.find("makeup_applyeyelash_1.png").opacity, 195);

  openList(player, "makeup_eyelash_panel_1.png");
  tapThumbnail(player, "makeup_panel_eyelash%d.png", 4);
  // The full hundred, since a new pair does not inherit the 60 strokes of the one before.
  EXPECT_EQ(movesToFinish(kBrush, kBrushing), 100);
  // Erasing takes off one step of opacity a move, so the lashes go when 255 has fallen to 100, and
  // the plain pair returns.
  EXPECT_EQ(movesToFinish("makeup_eraser.png", kErasing), 155);
  EXPECT_EQ(recorded(Eyelash), 1);
  EXPECT_EQ(player.find("makeup_applyeyelash_*").picture, "makeup_applyeyelash_1.png");
}

TEST_F(Makeup, AHalfErasedBlushDoesNotFadeTheNextOne) {
  constexpr Vec2 kOnCheek{480, 380};
  openList(player, kBlushTool);
  tapThumbnail(player, kBlushCards, 2);
  use("makeup_eraser.png", kOnCheek, 100);
  EXPECT_EQ(player.find("makeup_applyblush_2.png").opacity, 155);
  openList(player, kBlushTool);
  tapThumbnail(player, kBlushCards, 3);
  // The new blush starts at full strength. Had it kept the fade of the last one, 155 - 100 = 55
  // moves would do.
  EXPECT_EQ(movesToFinish("makeup_eraser.png", kOnCheek), 155);
  EXPECT_EQ(recorded(Blush), 0);
  EXPECT_FALSE(player.sees("makeup_applyblush_*"));
}

TEST_F(Makeup, TheCrownPadMovesTheCrownForThisVisitOnly) {
  openList(player, "makeup_crownpanel.png");
  EXPECT_FALSE(player.sees("nailinner_sidepanel.png")) << "she wears no crown yet";
  tapThumbnail(player, "makeup_thumbcrown_%d.png", 2);
  // Three taps bring the crown to 381, against the 375 at which the next one appears: two units a
  // tap. The shift is not recorded, and picking another crown drops it.
  for (int taps = 0; taps < 3; ++taps) player.tap(Vec2{110, 498});
  EXPECT_THAT(player.where("makeup_applycrown_2.png"), IsNear(Vec2{381, 770}));
  EXPECT_EQ(records().TiaraPosition, kTiaraHome);
  tapThumbnail(player, "makeup_thumbcrown_%d.png", 3);
  EXPECT_THAT(player.where("makeup_applycrown_3.png"), IsNear(Vec2{375, 770}));

  turnTo(player, "makeup_earingpanel.png");
  EXPECT_FALSE(player.sees("nailinner_sidepanel.png"));
  // She still wears a crown, so the pad comes back with its page and no new pick is needed.
  openList(player, "makeup_crownpanel.png");
  EXPECT_TRUE(player.sees("nailinner_sidepanel.png"));
}

TEST_F(Makeup, ACrownPadThatIsStillComingInLeavesWithItsPage) {
  openList(player, "makeup_crownpanel.png");
  player.tap("makeup_thumbcrown_2.png");
  player.wait(0.32);  // the tap's lock is over, the pad's slide is not
  player.tap(kPreviousArrow);
  player.wait(0.6);
  // Confirms that the page did turn, as the check on the pad means little otherwise.
  ASSERT_TRUE(player.sees("makeup_earingpanel.png"));
  EXPECT_FALSE(player.sees("nailinner_sidepanel.png"));
}

TEST_F(Makeup, SharesHairAndJewelsWithTheDressUpWhereTheLastChoiceWins) {
  const auto expectWorn = [this](std::initializer_list<const char*> pictures) {
    for (const char* picture : pictures) EXPECT_TRUE(player.sees(picture)) << picture;
  };
  openList(player, kHairTool);
  tapThumbnail(player, kHairCards, 3);
  openList(player, kBlushTool);
  tapThumbnail(player, kBlushCards, 4);
  openList(player, "makeup_necklacepanel.png");
  tapThumbnail(player, "makeup_neckless_panel_%d.png", 1);

  player.enterLevel(7);
  expectWorn({"dressup_charhair3.png", "dv_blush_use_4.png", "dv_neklesh_use_1.png"});
  // The dress-up replaces the hair and adds jewels but leaves the blush alone, so on return blush
  // 4 is still there beside hair 2.
  brideWalkthrough().play(player);
  EXPECT_EQ(player.praises(), 8) << "the necklace that she came in counts as a new pick there";

  player.enterLevel(5);
  expectWorn({"makeup_applyhair_2.png", "makeup_apply_earring_1.png", "makeup_apply_necklace_1.png",
              "makeup_applycrown_1.png", "makeup_applyblush_4.png"});
  player.wait(3.4);
  openList(player, kHairTool);
  tapThumbnail(player, kHairCards, 4);
  openList(player, "makeup_earingpanel.png");
  tapThumbnail(player, "makeup_earring_panel_%d.png", 1);  // takes them off

  // Only the hair and the earrings were changed at the make-up table; the dress and crown chosen
  // in the dress-up must survive.
  player.enterLevel(7);
  expectWorn({"dressup_charhair4.png", "dv_dress_use_4.png", "dv_char_crown_1.png"});
  EXPECT_FALSE(player.sees("dv_earring_use_*"));
}

TEST_F(Makeup, StirringCountsOverTheBowlAndGoesOnFromAnAbandonedMix) {
  startStirring(3);
  rub({400, 350}, 50);
  rub(kOverBowl, 25);
  player.up();
  EXPECT_TRUE(player.sees("makeup_lipwatercolor_3_2.png"));
  closePopup();
  EXPECT_FALSE(player.sees("makeup_lippopup_movetool_*"));

  startStirring(7);
  // The 25 moves over the bowl from the closed popup still count, even with another colour: 25 +
  // 55 = 80. The 50 beside the bowl do not.
  EXPECT_EQ(movesUntilSparkle(kOverBowl), 55);
  EXPECT_THAT(player.where("makeup_lippopup_movetool_7.png"), IsNear(Vec2{100, 345}));
  EXPECT_TRUE(player.sees("makeup_popup_charlip_7.png"));
  EXPECT_EQ(recorded(Lipstick), 0);
  EXPECT_EQ(player.heard("drop1.mp3"), 6);
}

TEST_F(Makeup, WhatIsDroppedInThePopupGoesHomeAndTakesTheArrowWithIt) {
  // Picks a thing up and lets go where it lay. The arrow must show while it is held and be gone
  // 1.4 seconds after the release.
  const auto drop = [this](const char* thing) {
    const Vec2 home = player.where(thing);
    player.down(home);
    EXPECT_TRUE(player.sees(kArrow)) << thing;
    player.up();
    player.wait(1.4);
    EXPECT_FALSE(player.sees(kArrow)) << thing;
    EXPECT_THAT(player.where(thing), IsNear(home)) << thing;
  };
  openLipPopup(player);
  drop("makeup_lipbottle_5.png");
  EXPECT_THAT(player.where("makeup_lipbottle_5_1.png"),
              IsNear(player.where("makeup_lipbottle_5.png")));
  // The jug and the spoon are each tried at their own step, so the colour goes in before the jug
  // is dropped, and the water before the spoon.
  pourColour(player, 1);
  drop("makeup_lipWaterjug.png");
  pourWater(player);
  drop("makeup_lipspoon.png");
}

TEST_F(Makeup, ClosingThePopupNeitherLeavesTheLevelNorTheArrow) {
  // A point that the popup's close button and the level's next button share, so one tap could
  // reach both.
  const Vec2 overBothButtons = player.where("next.png") - Vec2{0, 15};
  openLipPopup(player);
  player.tap(overBothButtons);
  // Pressed right after the closing tap, while the popup is leaving, so that an arrow brought up
  // now would be left behind.
  player.down(player.where("makeup_lipbottle_1.png"));
  player.wait(2);
  player.up();
  EXPECT_TRUE(player.sees("makeup_panel_lips_mini.png"));
  EXPECT_TRUE(player.sees("next.png"));
  EXPECT_FALSE(player.sees("makeup_lipbg.png"));
  EXPECT_FALSE(player.sees(kArrow));
}

}  // namespace
}  // namespace velmaris
