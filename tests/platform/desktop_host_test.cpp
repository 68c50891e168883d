/*
 * Runs the desktop side of the bridge inside a headless game: saving photos to a gallery folder,
 * and showing ads. Calls enter through the static bridge classes, and their effects are read back
 * from the data folder, the game's trace and the global records. Each test has a game running
 * before it makes its first call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/state/records.h"
#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"
#include "replay/headless_game.h"

namespace velmaris {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class Gallery : public testing::Test {
 protected:
  void write(const std::string& name, const std::string& word) const {
    fs::create_directories((data_ / name).parent_path());
    std::ofstream(data_ / name) << word;
  }

  [[nodiscard]] Files photos() const {
    Files found;
    // Receives the error when there is no gallery folder, so the loop runs zero times and the
    // result is empty.
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(data_ / "gallery", absent)) {
      // Reads up to the first blank, so a test photo should hold a single word.
      std::ifstream(entry.path()) >> found[entry.path().filename()];
    }
    return found;
  }

  [[nodiscard]] auto complaints() const {
    // Counts the trace lines whose first field is "message"; a line must have at least one field.
    return std::ranges::count(game_.trace(), "message",
                              [](const TraceLine& line) { return line.fields.front(); });
  }

  HeadlessGame game_{{}};
  // Taken from the game, so it must be declared after it.
  fs::path data_ = game_.dataFolder();
};

TEST_F(Gallery, GivesEachPhotoANewName) {
  // Number 2 is taken beforehand, so the first photo becomes 001 and the second has to skip to 003
  // without replacing the older one.
  write("gallery/photo-002.png", "older");
  for (const char* picture : {"first", "second"}) {
    write("photo.png", picture);
    NativeBridge::SaveToImage("/photo.png");
  }
  EXPECT_EQ(
      photos(),
      (Files{{"photo-001.png", "first"}, {"photo-002.png", "older"}, {"photo-003.png", "second"}}));
  EXPECT_EQ(complaints(), 0);
}

TEST_F(Gallery, TakesOnlyAPlainFileOfTheWritableFolder) {
  write("inner/secret.png", "secret");
  fs::create_symlink(data_ / "inner/secret.png", data_ / "link.png");
  // Among these are a path into a subfolder, an absolute path, a way out and back in through "..",
  // a link and a folder. Each refusal copies nothing and adds one message, so the messages must
  // equal the names in number.
  const std::vector<std::string> refused{"/inner/secret.png",
                                         "/" + (data_ / "inner/secret.png").string(),
                                         "/../" + data_.filename().string() + "/preferences.xml",
                                         "/link.png",
                                         "/inner",
                                         "/absent.png",
                                         "/",
                                         ""};
  for (const std::string& name : refused) NativeBridge::SaveToImage(name);
  EXPECT_EQ(photos(), Files{});
  EXPECT_EQ(complaints(), std::ssize(refused));
}

TEST_F(Gallery, ReportsACopyThatFails) {
  write("photo.png", "picture");
  // A plain file under this name keeps the gallery folder from being created, so the copy must
  // fail.
  write("gallery", "a file where the folder should be");
  NativeBridge::SaveToImage("/photo.png");
  EXPECT_EQ(complaints(), 1);
}

// Registered for exactly as long as it lives. In the test it is declared after the game, so it is
// removed before the game ends.
struct RewardCounter final : TolbriskRewardListener {
  RewardCounter() { Tolbrisk::setTolbriskRewardListener(*this); }
  ~RewardCounter() { Tolbrisk::removeTolbriskRewardListener(); }
  void onUserEarnedReward() override { ++rewards; }
  int rewards = 0;
};

TEST(DesktopAds, ExistOnlyAsADemoWhoseRewardTakesASecond) {
  for (const bool demo : {false, true}) {
    HeadlessGame game({.demoAds = demo});
    RewardCounter counter;
    Tolbrisk::showRewardAds();
    // Stops just short of the second that the demo takes; the next wait brings the total to 2.95
    // s, by which time the reward must have come.
    game.wait(0.95);
    EXPECT_EQ(counter.rewards, 0);
    game.wait(2);
    EXPECT_EQ(counter.rewards, demo ? 1 : 0);
    EXPECT_EQ(records().LockManage, demo);
    EXPECT_EQ(Tolbrisk::getBannerHeight(), demo ? 90 : 0);
  }
}

}  // namespace
}  // namespace velmaris
