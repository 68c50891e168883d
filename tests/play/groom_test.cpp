/*
 * Plays level 6, where the groom is given an outfit and photographed, and checks the picture file
 * as well as the screen. The photo is written to the data folder and then offered to the gallery
 * by a request in the log, so a failed write must show a message and send no request. There is no
 * fixture: tests differ in ads and in how they enter, and several begin with arrive().
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/state/records.h"
#include "full_disk.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr Vec2 kNextArrow{53, 170};
constexpr Vec2 kPreviousArrow{53, 760};
constexpr const char* kGalleryRequest = "java SaveImageToGallery /BoyDressup.png";

// Leaves time for the opening movement, so that the first tap finds the thumbnails in place.
void arrive(Player& player) {
  player.enterLevel(6);
  player.wait(2.6);
}

void turnPage(Player& player, Vec2 arrow, int times = 1) {
  for (int i = 0; i < times; ++i) {
    player.tap(arrow);
    player.wait(0.9);
  }
}

TEST(Groom, IsDressedAndPhotographedWithAndWithoutAds) {
  for (const bool demoAds : {true, false}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(6);
    groomWalkthrough().play(player);
    EXPECT_TRUE(player.sees("boydressup_usedress8.png"));
    EXPECT_EQ(player.count("java RewardVideoAD"), demoAds ? 1 : 0);
    EXPECT_EQ(player.count(kGalleryRequest), 1);
    EXPECT_THAT(player.lines("event"), ElementsAre("event BoyDressUpStart"));
    EXPECT_EQ(records().LevelRateCount, 1);
    EXPECT_THAT(player.lines("missing"), IsEmpty());

    const Snapshot photo(player.game().dataFolder() / "BoyDressup.png");
    const Snapshot screen = Snapshot::of(player);
    // This point lies on the tray. A large difference between file and screen there shows that the
    // photo was taken without it.
    const Vec2 onTray{58, 200};
    EXPECT_GT(difference(photo.at(onTray), screen.at(onTray)), 30) << "the tray is left out";
  }
}

TEST(Groom, SurvivesToddlers) { expectToSurviveToddlers(6, groomWalkthrough()); }

TEST(Groom, OnlyTheFirstPickCompletesAndTheWornOutfitCannotBePicked) {
  Player player;
  arrive(player);
  // Outfit 1 is worn from the start, so tapping it is no pick and does not complete the level.
  player.tap("boydressup_thumbdress1.png");
  EXPECT_FALSE(player.sees("next.png"));
  for (const char* thumbnail :
       {"boydressup_thumbdress2.png", "boydressup_thumbdress2.png", "boydressup_thumbdress1.png"}) {
    // Of these three taps the repeated one is ignored, which leaves two changes of outfit. The
    // completion sound comes with the first change alone.
    player.tap(thumbnail);
    player.wait(0.5);
  }
  EXPECT_EQ(player.heard("dress up sparkle.mp3"), 2);
  EXPECT_EQ(player.heard("PARTICLE2.mp3"), 1);
  EXPECT_EQ(records().WhichBoyDress, 1);
}

TEST(Groom, PagesStopAtBothEndsAndLeaveNoThumbnailBehind) {
  Player player;
  arrive(player);
  turnPage(player, kPreviousArrow);
  player.tap("boydressup_thumbdress2.png");  // it is still bouncing when the page turns
  turnPage(player, kNextArrow);
  EXPECT_THAT(player.findAll("boydressup_thumbdress*"), SizeIs(2));
  // Five taps forward but four page sounds, so there are five pages of two and the last shows
  // number 10. The earlier tap backward on the first page was silent too.
  turnPage(player, kNextArrow, 4);
  EXPECT_EQ(player.heard("other_button.mp3"), 4);
  EXPECT_TRUE(player.sees("boydressup_thumbdress10.png"));
}

TEST(Groom, ASecondVisitKeepsHisOutfitAndWhatWasUnlocked) {
  Player player({.demoAds = true});
  player.enterLevel(6);
  groomWalkthrough().playUpTo(player, "photo");
  arrive(player);
  EXPECT_TRUE(player.sees("boydressup_usedress8.png"));
  EXPECT_TRUE(player.sees("boydressup_thumbdress1.png"));
  // The count has gone up on arriving, before anything is picked on this visit.
  EXPECT_EQ(records().LevelRateCount, 2);

  turnPage(player, kNextArrow, 3);
  // Number 8 is what he wears, so it is ignored. Number 7 on the same page then completes the
  // level directly.
  player.tap("boydressup_thumbdress8.png");
  EXPECT_FALSE(player.sees("next.png"));
  player.tap("boydressup_thumbdress7.png");
  EXPECT_TRUE(player.sees("next.png"));
}

TEST(Groom, APhotoThatCannotBeWrittenIsReportedAndNotSentToTheGallery) {
  Player player;
  arrive(player);
  // A folder with something in it takes the photo's name, so a file can neither be opened there
  // nor moved over it.
  std::filesystem::create_directories(player.game().dataFolder() / "BoyDressup.png" / "in the way");
  groomWalkthrough().playStage(player, "photo");
  EXPECT_THAT(player.lines("message"), SizeIs(1));
  EXPECT_EQ(player.count(kGalleryRequest), 0);
}

TEST(Groom, AFullDiskKeepsTheEarlierPhotoWhole) {
  Player player;
  player.enterLevel(6);
  groomWalkthrough().playUpTo(player, "dressed");
  groomWalkthrough().playStage(player, "dressed");
  const auto photoBytes = [&player] {
    std::ostringstream bytes;
    bytes << std::ifstream(player.game().dataFolder() / "BoyDressup.png", std::ios::binary).rdbuf();
    return bytes.str();
  };
  const std::string earlier = photoBytes();
  // Two empty files would compare equal and prove nothing.
  ASSERT_FALSE(earlier.empty());
  // With another outfit on, a new photo would differ, so equal bytes mean that the earlier file
  // was left alone.
  player.tap("boydressup_thumbdress7.png");
  player.wait(0.6);
  player.forget();
  {
    const FullDisk full;
    groomWalkthrough().playStage(player, "photo");
  }
  EXPECT_THAT(player.lines("message"), SizeIs(1));
  EXPECT_EQ(player.count(kGalleryRequest), 0);
  // Compared inside EXPECT_TRUE so that a failure does not print the bytes of a whole picture.
  EXPECT_TRUE(photoBytes() == earlier);
  EXPECT_TRUE(player.sees("CommonDoneButton.png")) << "the preview opens all the same";
}

TEST(Groom, ThePreviewLetsOnlyNextThroughAndDoesNotFollowToTheNextLevel) {
  Player player;
  player.enterLevel(6);
  groomWalkthrough().playUpTo(player, "dressed");
  // The preview is open over the tray, so this tap must not reach the thumbnail and the outfit
  // stays 8.
  player.tap("boydressup_thumbdress7.png");
  EXPECT_EQ(records().WhichBoyDress, 8);
  player.goToNextLevel();
  EXPECT_EQ(player.screen(), "GirlDressUp");
  // Pressing home on the new screen checks that nothing still refers to the preview of the level
  // just left.
  EXPECT_NO_THROW(player.pressHome());
}

}  // namespace
}  // namespace velmaris
