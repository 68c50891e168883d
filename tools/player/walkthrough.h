#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/player.h"

namespace velmaris {

// How one level is played by touch. The tests, the benchmark and the README's pictures share these.
struct Walkthrough {
  struct Stage {
    std::string name;
    std::function<void(Player&)> play;
  };

  // In order from the level's first frame, they play it to its end.
  std::vector<Stage> stages;
  // Plays to the end from wherever a toddler has left the level, going by what is on the screen.
  std::function<void(Player&)> finish;

  void play(Player& player) const;
  // The stages before the one of this name.
  void playUpTo(Player& player, const std::string& stage) const;
  void playStage(Player& player, const std::string& stage) const;
};

// Each level's is defined in walkthroughs/.
Walkthrough backMassageWalkthrough();
Walkthrough faceSpaWalkthrough();
Walkthrough legSpaWalkthrough();
Walkthrough handSpaWalkthrough();
Walkthrough makeupWalkthrough();
Walkthrough groomWalkthrough();
Walkthrough brideWalkthrough();
Walkthrough carWalkthrough();
Walkthrough venueWalkthrough();
Walkthrough photoShootWalkthrough();

}  // namespace velmaris
