/*
 * Checks the two directions of the ad bridge: how text answers become values, and how reports from
 * another thread reach the game. Answers are planted in the fake game, while reports wait for a
 * frame and go to the listener set at that moment.
 */
#include "bridge/tolbrisk.h"

#include <climits>
#include <thread>

#include "app/state/records.h"
#include "play/play_test.h"

namespace velmaris {
namespace {

struct Listener final : TolbriskRewardListener {
  // Writes early if the report arrives before the bridge has set LockManage, so the log also
  // proves that order.
  void onRewardAdLoaded() override { heard += records().LockManage ? "loaded " : "early "; }
  void onRewardAdFailedToLoad() override { heard += "failed "; }
  void onUserEarnedReward() override { heard += "earned "; }
  std::string heard;
};

TEST(AdBridge, ReadsTheSdksAnswersStrictly) {
  Player player;
  for (const auto& [answer, ready] :
       {std::pair{"YES", true}, {"Yes", false}, {"YES ", false}, {"", false}}) {
    player.game().answer("isIconLoaded", answer);
    EXPECT_EQ(Tolbrisk::isIconADLoaded(), ready) << answer;
  }
  for (const auto& [answer, height] :
       {std::pair{" 120px", 120}, {"x1", 0}, {"", 0}, {"-4", -4}, {"99999999999", INT_MAX}}) {
    player.game().answer("bannerHeight", answer);
    EXPECT_EQ(Tolbrisk::getBannerHeight(), height) << answer;
  }
}

TEST(AdBridge, ReportsReachWhoeverListensInTheNextFrame) {
  Player player;
  Listener replaced;
  Listener listener;
  Tolbrisk::setTolbriskRewardListener(replaced);
  std::thread([] {
    Tolbrisk::reportRewardAdLoaded();
    Tolbrisk::reportRewardAdFailedToLoad();
    Tolbrisk::reportUserEarnedReward();
  }).join();
  EXPECT_FALSE(records().LockManage);
  // The listener changes after the reports were made but before a frame delivers them, so only the
  // new one may hear them.
  Tolbrisk::setTolbriskRewardListener(listener);
  player.wait(0.1);
  Tolbrisk::removeTolbriskRewardListener();
  // Reported with no listener set; it must be dropped and add no second earned to the log.
  Tolbrisk::reportUserEarnedReward();
  player.wait(0.1);
  EXPECT_EQ(replaced.heard, "");
  EXPECT_EQ(listener.heard, "loaded failed earned ");
}

}  // namespace
}  // namespace velmaris
