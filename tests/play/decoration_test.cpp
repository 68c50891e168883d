/*
 * Plays level 9, where a venue is swept and then decorated with gates, carpets, pillars and
 * flowers. The fixture enters the level and plays the arrival, so each test begins with the tools
 * in reach; a derived fixture does the same with demoAds on. Some tests come back for a second
 * visit, since stored choices and unlocked items change what a tap does then. What was unlocked is
 * read through the bridge and also from the data folder.
 */
#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "engine/storage.h"
#include "engine/text.h"
#include "play/play_test.h"
#include "player/snapshot.h"
#include "player/walkthroughs/venue.h"

namespace velmaris {
namespace {

using namespace venue;

constexpr const char* kDone = "cv_done_button.png";
constexpr const char* kBadge = "Qe_watch_lock_vorl.png";

// Names are kept in the order they are found, so a test can compare a whole page and notice an
// extra or doubled thumbnail, not just a wrong count.
std::vector<std::string> seen(const Player& player, const char* pictures) {
  std::vector<std::string> names;
  for (const SeenSprite& sprite : player.findAll(pictures)) names.push_back(sprite.picture);
  return names;
}

class Decoration : public testing::Test {
 protected:
  // The flag has to reach the Player before the level is entered, so the derived class passes it
  // here instead of setting it later.
  explicit Decoration(bool demoAds = false) : player({.demoAds = demoAds}) { visit(); }

  void visit() {
    player.enterLevel(9);
    walkthrough.playStage(player, "arrival");
  }
  void stroke(Vec2 leaf, int moves) {
    // One stroke call is a complete hold and release. The broom is held off the leaf by kBristles
    // so that the bristles, not the pointer, touch it, and the condition that never holds makes
    // the number of moves exact.
    player.down(player.where(kBroom));
    player.rub(
        leaf - kBristles, [] { return false; }, moves);
    player.up();
    player.wait(2.1);
  }

  Player player;
  const Walkthrough walkthrough = venueWalkthrough();
};

// TEST_F creates its fixture without arguments, so a run with ads needs a class of its own.
class DecorationWithAds : public Decoration {
 protected:
  DecorationWithAds() : Decoration(true) {}
};

TEST(DecorationWhole, IsPlayedToItsEndWithAndWithoutAds) {
  for (const bool demoAds : {false, true}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(9);
    venueWalkthrough().playUpTo(player, "decorated");
    EXPECT_FALSE(player.sees("next.png")) << "the flowers count once their popup has closed";
    venueWalkthrough().playStage(player, "decorated");
    player.wait(3);
    EXPECT_THAT(player.lines("event"),
                ElementsAre("event DecorationviewStart", "event DecorationviewEnd"));
    EXPECT_EQ(player.praises(), 11);
    EXPECT_EQ(player.heard("PARTICLE1.mp3"), 8);
    EXPECT_EQ(records().LevelRateCount, 1);
    EXPECT_THAT(player.lines("missing"), IsEmpty());
  }
}

TEST(DecorationWhole, SurvivesToddlers) { expectToSurviveToddlers(9, venueWalkthrough()); }

TEST_F(Decoration, EveryFifthStrokeSweepsALeafAndTheCarpetWaitsForTheLast) {
  const Vec2 loneLeaf{272, 217};
  stroke(loneLeaf, 4);
  EXPECT_THAT(player.findAll("decor_leaf_*"), SizeIs(12));
  EXPECT_EQ(player.heard("Web_Clean.mp3"), 1);
  // Four moves left all 12 leaves. This fifth one comes in a new hold and still sweeps the leaf,
  // leaving 11.
  stroke(loneLeaf, 1);
  EXPECT_THAT(player.findAll("decor_leaf_*"), SizeIs(11)) << "strokes outlast a release";

  // With leaves still lying about, the carpet tool must not open its list.
  press(player, kCarpets);
  EXPECT_FALSE(player.sees("decor_carpet_panel_*"));
  walkthrough.playStage(player, "leaves");
  player.down(player.where(kBroom));
  EXPECT_FALSE(player.sees("decor_move_tool_*")) << "the broom is used up";
}

TEST_F(Decoration, ACarpetUnrollsFromTheNearEnd) {
  walkthrough.playStage(player, "leaves");
  press(player, kCarpets);
  const Snapshot before = Snapshot::of(player);
  player.forget();
  player.tap("decor_carpet_panel_3.png");
  player.wait(0.7);
  const Snapshot halfWay = Snapshot::of(player);
  // At 0.7 seconds the carpet covers the near point but has not reached the far one, which must
  // match the earlier picture exactly. Praise waits for the unrolling to finish.
  EXPECT_GT(difference(before.at({240, 100}), halfWay.at({240, 100})), 60);
  EXPECT_EQ(difference(before.at({330, 350}), halfWay.at({330, 350})), 0);
  EXPECT_EQ(player.praises(), 0);
  player.wait(0.6);
  EXPECT_EQ(player.praises(), 1);
  EXPECT_FALSE(player.sees("decor_use_carpet_8.png"));
}

TEST_F(Decoration, TurningBackAtOnceLeavesNothingOfTheSecondPage) {
  press(player, kGates);
  player.tap(kNextItems);
  player.wait(1.05);
  press(player, kPreviousItems);
  // The second page's thumbnails were already on their way in, so the full list is compared: a
  // leftover from that page would appear as an extra name.
  EXPECT_THAT(seen(player, "decor_gate_panel_*"),
              ElementsAre("decor_gate_panel_1.png", "decor_gate_panel_2.png",
                          "decor_gate_panel_3.png", "decor_gate_panel_4.png"));
}

TEST_F(Decoration, DoneComesWithAPickAndPicksNothingItself) {
  press(player, kGates);
  EXPECT_FALSE(player.sees(kDone));
  choose(player, "decor_gate_panel_2.png");
  const Vec2 onBoth{125, 820};
  // The test proves something only if the point really lies on the first gate as well as on Done,
  // so a changed layout stops it here.
  ASSERT_TRUE(player.find("decor_gate_panel_1.png").box.contains(onBoth));
  press(player, onBoth);
  EXPECT_TRUE(player.sees(kGates));
  // Done closed the list and gate 2 is still up, so the press did not also reach the first gate
  // beneath it.
  EXPECT_TRUE(player.sees("decor_use_gate_2.png"));
}

TEST_F(Decoration, FlowersWaitInThePopupUntilAllThreeAreChosen) {
  press(player, kFlowers);
  chooseFlower(player, 1, 5);
  chooseFlower(player, 2, 4);
  // Two of three categories are chosen, so nothing goes to the venue yet. The popup keeps both
  // picks and its page for the next opening, even across the home dialog.
  press(player, "cv_close_btn.png");
  EXPECT_FALSE(player.sees("decor_popup_use_flower_*"));

  player.pressHome();
  press(player, "exit_no.png");
  press(player, kFlowers);
  EXPECT_TRUE(player.sees("decor_popup_panle_flower_2_4.png")) << "on the page that was left";
  chooseFlower(player, 3, 1);
  press(player, kDone);
  // Each chosen flower is put up in four places, which makes 12 sprites for the three categories.
  EXPECT_THAT(player.findAll("decor_popup_use_flower_1_5.png"), SizeIs(4));
  EXPECT_THAT(player.findAll("decor_popup_use_flower_*"), SizeIs(12));
}

TEST_F(Decoration, StillCompletesAfterHomeAndNo) {
  walkthrough.playUpTo(player, "flowers");
  player.pressHome();
  press(player, "exit_no.png");
  for (const char* stage : {"flowers", "decorated"}) walkthrough.playStage(player, stage);
  EXPECT_EQ(player.logged("DecorationviewEnd"), 1);
}

TEST_F(Decoration, ASecondVisitKeepsOnlyTheFlowersAndIgnoresTheStoredChoice) {
  walkthrough.play(player);
  visit();
  EXPECT_THAT(player.findAll("decor_popup_use_flower_*"), SizeIs(12));
  press(player, kGates);
  // Gate 4 is the stored choice from the first play, so tapping it does nothing and the visit
  // still shows gate 1.
  choose(player, "decor_gate_panel_4.png");
  EXPECT_TRUE(player.sees("decor_use_gate_1.png"));
  EXPECT_EQ(player.praises(), 0);
  walkthrough.finish(player);
  EXPECT_EQ(records().LevelRateCount, 2);
}

// A stored choice ignores taps, so each list needs a second free item.
TEST_F(DecorationWithAds, CanBeFinishedTwiceWithoutAVideo) {
  // The second round takes item 2, because item 1 is then the stored choice. For the flowers it
  // skips to variant 3, since variant 2 is locked.
  for (const auto& [item, flower] : {std::pair{1, 1}, std::pair{2, 3}}) {
    walkthrough.playStage(player, "leaves");
    for (const auto& [tool, list] : {std::pair{kGates, "decor_gate_panel_%d.png"},
                                     std::pair{kCarpets, "decor_carpet_panel_%d.png"},
                                     std::pair{kPillars, "decor_pilar_panel_%d.png"}}) {
      press(player, tool);
      choose(player, numbered(list, item));
      press(player, kDone);
    }
    press(player, kFlowers);
    for (const int category : {1, 2, 3}) chooseFlower(player, category, flower);
    walkthrough.playStage(player, "decorated");
    EXPECT_EQ(player.heard("button_touch123k.mp3"), 0) << "no video was asked for";
    // The next round has to begin from a new visit, with the first round's choices stored.
    visit();
  }
  EXPECT_EQ(records().LevelRateCount, 2);
}

TEST_F(DecorationWithAds, OneVideoCreditsTheListAndTheFlowersLastAskedFor) {
  press(player, kGates);
  EXPECT_THAT(player.findAll(kBadge), SizeIs(2));
  // Asking for a locked gate and closing the offer changes nothing on the gate, but the gates
  // remain the list last asked for.
  press(player, "decor_gate_panel_3.png");
  press(player, "Watch_close_button.png");
  EXPECT_TRUE(player.sees("decor_use_gate_1.png"));
  choose(player, "decor_gate_panel_2.png");
  press(player, kDone);

  press(player, kFlowers);
  EXPECT_THAT(player.where(kBadge), IsNear(Vec2{527, 316})) << "on the second variant";
  // This locked flower is unlocked by a video, which raises two counters: the flower category's
  // own and that of the gates asked for earlier.
  chooseFlower(player, 3, 2);
  EXPECT_EQ(NativeBridge::GetUserDefaultInt("DeCorationKey2"), 1);
  EXPECT_EQ(NativeBridge::GetUserDefaultInt("FlowerDeCorationKey3"), 1);
  press(player, "cv_close_btn.png");

  visit();
  press(player, kGates);
  EXPECT_FALSE(player.sees(kBadge));
  choose(player, "decor_gate_panel_3.png");
  press(player, kDone);
  press(player, kPillars);
  // Pillars were not asked for before the video, so their lock is still there.
  EXPECT_THAT(player.findAll(kBadge), SizeIs(1));
}

// The flower video credits the gates a second time; they stay free, on disk too.
TEST_F(DecorationWithAds, AListCreditedTwiceStaysUnlocked) {
  press(player, kGates);
  choose(player, "decor_gate_panel_3.png");
  press(player, kDone);
  press(player, kFlowers);
  chooseFlower(player, 1, 2);
  press(player, "cv_close_btn.png");
  // Read beside the running game, as after a kill.
  const Storage stored(player.game().dataFolder());
  // The gate's own video made this 1 and the flower's video made it 2. An item therefore has to
  // count as unlocked at values above 1 too.
  EXPECT_EQ(stored.get<int>("DeCorationKey2"), 2);
  EXPECT_EQ(stored.get<int>("FlowerDeCorationKey1"), 1);

  visit();
  press(player, kGates);
  EXPECT_FALSE(player.sees(kBadge));
  press(player, kNextItems);
  EXPECT_FALSE(player.sees(kBadge));
}

}  // namespace
}  // namespace velmaris
