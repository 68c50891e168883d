#pragma once

#include <optional>

#include "engine/sprite.h"
#include "shell/dialog.h"
#include "shell/touch_lock.h"

namespace velmaris {

// Asks on the map for a rating in the store.
class RatePrompt : Pinned {
 public:
  RatePrompt(Node& screen, TouchLock& lock) : screen_(screen), lock_(lock) {}

  // After three completed levels, until the player has once gone to the store.
  void openIfDue();
  [[nodiscard]] bool isOpen() const { return dialog_.has_value(); }
  void serve(const Touch& touch);

 private:
  void RatePopupOpen();
  void press(Sprite& button, float lockSeconds, bool goesToStore);
  void close();

  Node& screen_;
  TouchLock& lock_;
  std::optional<Dialog> dialog_;
  Sprite* rate_ = nullptr;  // these two are the open dialog's
  Sprite* later_ = nullptr;
};

}  // namespace velmaris
