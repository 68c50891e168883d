#pragma once

#include <mutex>

#include "engine/pinned.h"

namespace velmaris {

// What the host and the ad SDK report, on threads of their own and whether or not a game is
// running. It outlives every game.
class HostCallbacks : Pinned {
 public:
  // While it lives the reports reach the game, which must have started and must outlive it.
  class Connection : Pinned {
   public:
    explicit Connection(HostCallbacks& callbacks);
    ~Connection();

   private:
    HostCallbacks& callbacks_;
  };

  void soundOn();
  void soundOff();
  void rewardAdLoaded();
  void rewardAdFailedToLoad();
  void userEarnedReward();

 private:
  std::mutex mutex_;
  bool connected_ = false;
  bool muteWaiting_ = false;
  bool videoLoaded_ = false;  // the SDK does not say so again for a game that starts later
};

}  // namespace velmaris
