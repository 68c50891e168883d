#pragma once

#include "player/walkthrough.h"

namespace velmaris {

// Levels count from 1.
Walkthrough walkthroughOf(int level);

// From wherever the player is, through all ten levels by their next buttons, to the saved photo.
// `afterLevel` is called at the end of each, before it is left.
void playWholeWedding(Player& player, const std::function<void(int level)>& afterLevel = {});

}  // namespace velmaris
