#pragma once

#include <string>

#include "player/player.h"

// The moves of the decoration level. Each returns when the level takes touches again.
namespace velmaris::venue {

inline constexpr const char* kBroom = "decor_panel_tool_1.png";
inline constexpr const char* kGates = "decor_panel_tool_2.png";
inline constexpr const char* kCarpets = "decor_panel_tool_3.png";
inline constexpr const char* kPillars = "decor_panel_tool_4.png";
inline constexpr const char* kFlowers = "decor_panel_tool_5.png";
inline constexpr Vec2 kBristles{-20, -200};  // from the finger
inline constexpr Vec2 kNextItems{70, 290};
inline constexpr Vec2 kPreviousItems{75, 865};
inline constexpr Vec2 kNextFlowers{618, 341};

// A tool, a tab, an arrow or the button that closes a panel.
void press(Player& player, Vec2 point);
void press(Player& player, const std::string& picture);
// A thumbnail that is in view, after the video that unlocks it if one is offered.
void choose(Player& player, const std::string& thumbnail);
// In the open flower popup.
void chooseFlower(Player& player, int category, int variant);

}  // namespace velmaris::venue
