#pragma once

#include "engine/actions.h"
#include "engine/node.h"

namespace velmaris {

// A screen takes no new touch while its lock is held.
class TouchLock {
 public:
  explicit TouchLock(Node& screen) : clock_(screen.add<Node>({})) {}

  [[nodiscard]] bool isHeld() const { return clock_.isBusy(); }
  // For at least this long: a longer hold that is running goes on.
  void hold(float seconds) { clock_.run(delay(seconds)); }
  // For exactly this long: earlier holds end.
  void restart(float seconds) {
    release();
    hold(seconds);
  }
  void release() { clock_.stopActions(); }
  // For as long as a timeline of delays and calls lasts.
  void holdDuring(const Action& timeline) { clock_.run(timeline); }

 private:
  Node& clock_;
};

}  // namespace velmaris
