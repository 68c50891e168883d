/*
 * Passes the host's reports on to the game while a Connection lives, and remembers a mute or a
 * loaded video that comes when none does. One mutex guards the flags and is held during each
 * forwarded call, so a closing Connection waits for a report in progress.
 */
#include "bridge/host_callbacks.h"

#include <utility>

#include "bridge/native_bridge.h"
#include "bridge/tolbrisk.h"

namespace velmaris {

HostCallbacks::Connection::Connection(HostCallbacks& callbacks) : callbacks_(callbacks) {
  const std::scoped_lock lock(callbacks_.mutex_);
  // The waiting mute is used up here, whereas videoLoaded_ stays set and is reported to each later
  // game too.
  if (std::exchange(callbacks_.muteWaiting_, false)) NativeBridge::soundOff();
  if (callbacks_.videoLoaded_) Tolbrisk::reportRewardAdLoaded();
  callbacks_.connected_ = true;
}

HostCallbacks::Connection::~Connection() {
  const std::scoped_lock lock(callbacks_.mutex_);
  callbacks_.connected_ = false;
}

void HostCallbacks::soundOn() {
  const std::scoped_lock lock(mutex_);
  muteWaiting_ = false;
  if (connected_) NativeBridge::soundOn();
}

void HostCallbacks::soundOff() {
  const std::scoped_lock lock(mutex_);
  muteWaiting_ = !connected_;
  if (connected_) NativeBridge::soundOff();
}

void HostCallbacks::rewardAdLoaded() {
  const std::scoped_lock lock(mutex_);
  videoLoaded_ = true;
  if (connected_) Tolbrisk::reportRewardAdLoaded();
}

// Not kept for later: without a connection a failure is dropped, as is an earned reward.
void HostCallbacks::rewardAdFailedToLoad() {
  const std::scoped_lock lock(mutex_);
  if (connected_) Tolbrisk::reportRewardAdFailedToLoad();
}

void HostCallbacks::userEarnedReward() {
  const std::scoped_lock lock(mutex_);
  if (connected_) Tolbrisk::reportUserEarnedReward();
}

}  // namespace velmaris
