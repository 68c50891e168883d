/*
 * Checks what a launch writes to storage and what it leaves alone, by starting a player, changing
 * stored values and launching again. Stored results are read through a second Storage on the same
 * data folder, so they must really have been saved.
 */
#include "bridge/native_bridge.h"
#include "engine/director.h"
#include "engine/storage.h"
#include "play/play_test.h"
#include "replay/recorders.h"

namespace velmaris {
namespace {

TEST(StartUp, WritesItsDefaultsOnTheFirstLaunchOnly) {
  Player player;
  const Storage first(player.game().dataFolder());
  for (const char* key : {"isGameLaunchFirstTime1", "isGamePlayFirstTime", "isSpinEnable",
                          "isGamePlayFirstTimeStart", "isMusicOn", "isSoundOn", "isAdmobEnable"}) {
    EXPECT_TRUE(first.get<bool>(key)) << key;
  }
  // Only the last six digits count, and a leading zero among them disappears: 032026 compares as
  // 32026.
  EXPECT_EQ(first.get<int>("PrvDate") % 1000000, 32026);
  EXPECT_EQ(first.get<int>("SECOND_AFTER_AD"), 60);
  // The clock is in milliseconds and the stored value in seconds, set back by 60: a clock of
  // 100000 gives 100 - 60 = 40.
  EXPECT_EQ(first.get<int>("OpenAdCounter"), NativeBridge::getCurrentTime() / 1000 - 60);

  NativeBridge::SetUserDefaultFloat("AdScale", 0.5F);
  NativeBridge::SetUserDefaultFloat("MusicSound", 0.4F);
  NativeBridge::SetUserDefaultBool("isSoundOn", false);
  player.relaunch();
  // AdScale is written anew at this launch, while the two sound values changed above survive it,
  // as the volumes below show.
  EXPECT_EQ(NativeBridge::GetUserDefaultFloat("AdScale"), 1);

  player.background();
  EXPECT_EQ(player.game().audio().musicVolume(), 0);
  player.foreground();
  EXPECT_EQ(player.game().audio().musicVolume(), 0.4F);
  EXPECT_EQ(player.game().audio().effectsVolume(), 0) << "its stored switch is off";
}

TEST(StartUp, EndsTheAdFreeTimerOnlyOnceItHasRunOut) {
  Player player;
  const std::string now = std::to_string(NativeBridge::getCurrentTime());
  struct Case {
    std::string length, end;
    bool endsNow;
  };
  for (const auto& [length, end, endsNow] :
       {Case{"5000", now, true}, {"5000", now + "0", false}, {"none", now, false}}) {
    director().storage().set("isAdmobEnable", false);
    director().storage().set("nextAdmobSeconds", length);
    director().storage().set("nextAdmobTime", end);
    player.relaunch();
    const Storage stored(player.game().dataFolder());
    EXPECT_EQ(stored.get<bool>("isAdmobEnable"), endsNow);
    EXPECT_EQ(stored.get<std::string>("nextAdmobTime"), endsNow ? "0" : end);
  }
}

TEST(StartUp, AFolderThatCannotBeWrittenDoesNotStopPlay) {
  // /dev/null is a device and not a folder, so nothing can be created beneath it.
  Player player({.data = "/dev/null/velmaris"});
  EXPECT_NO_THROW(player.enterLevel(1));
}

}  // namespace
}  // namespace velmaris
