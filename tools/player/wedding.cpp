/*
 * Maps each level number to its walkthrough and plays all of them in a row, calling `afterLevel`,
 * if there is one, while the level is still on the screen.
 */
#include "player/wedding.h"

#include <array>

#include "app/state/records.h"

namespace velmaris {

Walkthrough walkthroughOf(int level) {
  constexpr std::array<Walkthrough (*)(), kLevelCount> kWalkthroughs{
      backMassageWalkthrough, faceSpaWalkthrough,   legSpaWalkthrough, handSpaWalkthrough,
      makeupWalkthrough,      groomWalkthrough,     brideWalkthrough,  carWalkthrough,
      venueWalkthrough,       photoShootWalkthrough};
  // Level 1 is index 0. Level 0 wraps to a huge index, so `at` throws for it as for numbers past
  // the end.
  return kWalkthroughs.at(static_cast<std::size_t>(level - 1))();
}

void playWholeWedding(Player& player, const std::function<void(int level)>& afterLevel) {
  player.enterLevel(1);
  for (int level = 1; level <= kLevelCount; ++level) {
    if (level > 1) player.goToNextLevel();
    walkthroughOf(level).play(player);
    if (afterLevel) afterLevel(level);
  }
}

}  // namespace velmaris
