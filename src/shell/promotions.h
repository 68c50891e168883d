#pragma once

#include <string>

#include "engine/sprite.h"

namespace velmaris {

// What the screens outside the levels offer besides the game.

// Pops in, then wobbles like jelly.
class MoreGamesButton final : public Sprite {
 public:
  MoreGamesButton();
  void serve(const Touch& touch) const;
};

class VideoButton final : public Sprite {
 public:
  static constexpr Placement kPlacement{.at = {565, 105}, .z = 12};

  explicit VideoButton(std::string clickEvent);
  void serve(const Touch& touch) const;

 private:
  std::string clickEvent_;
};

// Shows the icon ad in its frame, if one is ready now.
void offerIconAd(Node& screen);

// What every screen outside the levels does first.
void hideLevelAds();

}  // namespace velmaris
