/*
 * Plays the whole game from a first launch to the photo, with and without demo ads, and holds the
 * saved photo against the choices made on the way and against the final screen. After each level
 * playWholeWedding() calls back, and the level's visible choices are gathered as picture names,
 * translated where the photo uses other pictures. A separate test asks the assets for each name in
 * the contents list.
 */
#include "player/wedding.h"

#include <fstream>

#include "platform/sdl/sdl_platform.h"
#include "play/play_test.h"
#include "player/snapshot.h"

namespace velmaris {
namespace {

using Pictures = std::vector<std::string>;

// A family with no visible sprite adds nothing and raises no error; the count in the test guards
// against that.
Pictures picturesSeen(const Player& player, std::initializer_list<const char*> families) {
  Pictures pictures;
  for (const char* family : families) {
    for (const SeenSprite& sprite : player.findAll(family)) pictures.push_back(sprite.picture);
  }
  return pictures;
}

// What a level leaves on the screen that the wedding photo must show too.
Pictures choicesOf(int level, const Player& player) {
  // Swaps the close-up's prefix for the figure's and keeps the rest: makeup_applylips_3.png
  // becomes dv_lips_use_3.png. If no such close-up is on the screen, find() throws.
  const auto asWornAtFullLength = [&](const std::string& closeUp, const std::string& figure) {
    return figure + player.find(closeUp + '*').picture.substr(closeUp.size());
  };
  switch (level) {
    case 5:
      return {asWornAtFullLength("makeup_applyeyeball_", "dv_eyeball_use_"),
              asWornAtFullLength("makeup_applyeyeshadow_", "dv_eyeshadow_use_"),
              asWornAtFullLength("makeup_applyeyelash_", "dv_eeyelash_use_"),
              asWornAtFullLength("makeup_applyblush_", "dv_blush_use_"),
              asWornAtFullLength("makeup_applylips_", "dv_lips_use_")};
    case 6:
      return picturesSeen(player, {"boydressup_usedress*"});
    case 7:
      return picturesSeen(
          player, {"dressup_charhair*", "dv_dress_use_*", "dv_earring_use_*", "dv_neklesh_use_*",
                   "dv_bracelet_use_*", "dv_char_crown_*", "dv_char_flower_*", "dv_shoes_use_*"});
    case 9:
      return picturesSeen(player, {"decor_use_*", "decor_popup_use_flower_*"});
    default:
      return {};
  }
}

// Below the buttons, which are kept out of the photo.
int pixelsThatDiffer(const Snapshot& a, const Snapshot& b) {
  int count = 0;
  // Every fourth pixel each way is enough: 200 rows of 192 make 38400 samples.
  for (int y = 0; y < 800; y += 4) {
    for (int x = 0; x < 768; x += 4) {
      const Vec2 point{static_cast<float>(x), static_cast<float>(y)};
      // Differences of up to 2 are let through, so tiny deviations in colour do not fail the test.
      if (difference(a.at(point), b.at(point)) > 2) ++count;
    }
  }
  return count;
}

class Wedding : public testing::TestWithParam<bool> {};

TEST_P(Wedding, GoesFromAFirstLaunchToAPhotoOfEveryChoice) {
  Player player({.demoAds = GetParam()});
  Pictures chosen;
  playWholeWedding(player, [&](int level) {
    std::ranges::copy(choicesOf(level, player), std::back_inserter(chosen));
  });

  Pictures events;
  for (const TraceLine& line : player.game().trace()) {
    // A missing line is how the trace reports an asset that could not be loaded, and its last
    // field is the name.
    EXPECT_NE(line.fields.front(), "missing") << line.fields.back();
    if (line.fields.front() == "event") events.push_back(line.fields.back());
  }
  // The order must match exactly. MakeupView and BoyDressUp are expected without an end event.
  EXPECT_THAT(events, ElementsAre("MainScreen", "LevelScreen", "BackSpaStart", "BackSpaEnd",
                                  "SpaViewStart", "SpaViewEnd", "LegSpaViewStart", "LegSpaViewEnd",
                                  "HandSpaViewStart", "HandSpaViewEnd", "MakeupViewStart",
                                  "BoyDressUpStart", "GirlDressUpStart", "GirlDressUpEnd",
                                  "CarCleaningViewStart", "CarCleaningViewEnd",
                                  "DecorationviewStart", "DecorationviewEnd", "PhotoShootStart"));

  // Five pictures from level 5, one from 6, eight from 7 and eighteen from 9. Without this
  // minimum, an empty list would pass the loop below.
  EXPECT_GE(chosen.size(), 5 + 1 + 8 + 18);
  for (const std::string& picture : chosen) EXPECT_TRUE(player.sees(picture)) << picture;
  const Snapshot photo(player.game().dataFolder() / "gallery/BoyGirlWeddingPhoto-001.png");
  ASSERT_EQ(photo.size(), kWindow);
  EXPECT_EQ(pixelsThatDiffer(photo, Snapshot::of(player)), 0);
}

INSTANTIATE_TEST_SUITE_P(, Wedding, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithAds" : "Plain"; });

TEST(Assets, EveryFileThatTheGameCanAskForIsBuilt) {
  // The callback fails the test for each name that is not found, so the loop below can ignore what
  // find() returns.
  Assets assets(assetFolders({}), [](const std::string& name) { ADD_FAILURE() << name; });
  std::ifstream contents(VELMARIS_SOURCE_DIR "/assets/contents.txt");
  // An unopened list would give no names, and the test would pass without checking one.
  ASSERT_TRUE(contents.is_open());
  for (std::string name; std::getline(contents, name);) assets.find(name);
}

}  // namespace
}  // namespace velmaris
