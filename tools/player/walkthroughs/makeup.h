#pragma once

#include <string>

#include "player/player.h"

// The gestures of the makeup level, which its tests share.
namespace velmaris::makeup {

inline constexpr Vec2 kNextArrow{740, 95};
inline constexpr Vec2 kPreviousArrow{30, 95};

// Turns pages until the tool is in view.
void turnTo(Player& player, const std::string& tool);
// Turns to the tool, taps it and waits for its list to settle.
void openList(Player& player, const std::string& tool);
// Scrolls the open list until the thumbnail is in view, and taps it.
void tapThumbnail(Player& player, const std::string& pattern, int item);

void openLipPopup(Player& player);
void pourColour(Player& player, int colour);
void pourWater(Player& player);
// Leaves the finger down on the spoon, in the bowl.
void dipSpoon(Player& player);

}  // namespace velmaris::makeup
