/*
 * Plays level 10, where the couple poses in the venue and clothes chosen elsewhere, and checks
 * what the scene shows and how its photo is saved. Choices must be in the records before the level
 * is entered, and the saved file is compared with a snapshot of the screen.
 */
#include <filesystem>

#include "app/state/records.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

constexpr const char* kCamera = "btn_camera.png";
constexpr const char* kGalleryRequest = "java SaveImageToGallery /BoyGirlWeddingPhoto.png";

TEST(PhotoShoot, ShowsTheDefaultsInAFreshRun) {
  Player player;
  player.enterLevel(10);
  for (const char* picture :
       {"decor_use_gate_1.png", "decor_use_carpet_8.png", "decor_use_pilar_4.png",
        "boydressup_usedress1.png", "dv_dress_use_1.png"}) {
    EXPECT_TRUE(player.sees(picture)) << picture;
  }
  for (const char* absent : {"decor_popup_use_flower_*", "decor_leaf_*", "dv_char_crown_*"}) {
    EXPECT_FALSE(player.sees(absent)) << absent;
  }
}

TEST(PhotoShoot, ShowsWhatWasChosenBefore) {
  Player player;
  player.enterLevel(9);
  venueWalkthrough().play(player);
  // Written straight into the records in place of playing the dress-up levels, and before level 10
  // is entered.
  records().WhichBoyDress = 9;
  records().DressupItemApply[BrideItemCategory::Dress] = 3;
  player.enterLevel(10);
  photoShootWalkthrough().playStage(player, "pose");
  for (const char* picture :
       {"decor_use_gate_4.png", "decor_use_carpet_2.png", "dv_dress_use_3.png"}) {
    EXPECT_TRUE(player.sees(picture)) << picture;
  }
  for (const char* picture : {"decor_use_pilar_1.png", "decor_popup_use_flower_1_3.png",
                              "decor_popup_use_flower_2_2.png", "decor_popup_use_flower_3_1.png"}) {
    // The pillar and the three flowers chosen for it each appear four times.
    EXPECT_THAT(player.findAll(picture), SizeIs(4)) << picture;
  }
  EXPECT_THAT(player.where("boydressup_usedress9.png"), IsNear(Vec2{299.4F, 440.2F}));
}

TEST(PhotoShoot, SavesTheSceneWithoutItsButtonsAndNeverEnds) {
  for (const bool demoAds : {false, true}) {
    Player player({.demoAds = demoAds});
    player.enterLevel(10);
    player.wait(2);
    player.tap(kCamera);
    // Two seconds after entry the camera is still silent; the snapshot is taken 0.6 seconds later.
    EXPECT_EQ(player.heard("camera click.mp3"), 0) << "too early";
    player.wait(0.6);
    const Snapshot screen = Snapshot::of(player);
    const Vec2 camera = player.where(kCamera);

    photoShootWalkthrough().play(player);
    const Snapshot photo(player.game().dataFolder() / "BoyGirlWeddingPhoto.png");
    EXPECT_LT(difference(photo.at(kWindowCentre), screen.at(kWindowCentre)), 3);
    // With demo ads only the centre of the photo is compared.
    if (!demoAds) {
      EXPECT_GT(difference(photo.at(camera), screen.at(camera)), 30);
    }
    EXPECT_EQ(player.count(kGalleryRequest), 1);
    EXPECT_THAT(player.lines("event"), ElementsAre("event PhotoShootStart"));
    EXPECT_THAT(player.lines("missing"), IsEmpty());
  }
}

TEST(PhotoShoot, APhotoThatCannotBeWrittenIsReportedAndKeptFromTheGallery) {
  Player player;
  player.enterLevel(10);
  const std::filesystem::path photo = player.game().dataFolder() / "BoyGirlWeddingPhoto.png";
  // A folder with something in it stands at the photo's own path, so the file cannot be written
  // there. Once it is removed, the same running level must save normally.
  std::filesystem::create_directories(photo / "in the way");
  photoShootWalkthrough().play(player);
  EXPECT_THAT(player.lines("message"), SizeIs(1));
  // No picture was written, so the gallery must not be asked to take one.
  EXPECT_EQ(player.count(kGalleryRequest), 0);

  std::filesystem::remove_all(photo);
  photoShootWalkthrough().play(player);
  EXPECT_THAT(player.lines("message"), SizeIs(1));
  EXPECT_EQ(player.count(kGalleryRequest), 1);
}

TEST(PhotoShoot, SurvivesToddlers) { expectToSurviveToddlers(10, photoShootWalkthrough()); }

}  // namespace
}  // namespace velmaris
