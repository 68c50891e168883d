#pragma once

#include "levels/common/carried_tool.h"
#include "levels/common/level.h"
#include "levels/common/popup_motion.h"
#include "levels/common/reward_burst.h"
#include "levels/common/tool_sound.h"
#include "levels/preparation/car/hint_arrows.h"

namespace velmaris {

// What all the jobs on the car work with.
struct CarKit {
  explicit CarKit(Level& owner) : level(owner) {}

  static Action tool_entry_sound() { return sound("Tool Entry & Exit 1.mp3"); }
  static void tap_sound() { playSound("TapButton63.mp3"); }
  // How anything that was carried goes back to its place.
  static Action flyBack(Vec2 home) { return together(moveTo(0.5F, home), tool_entry_sound()); }

  void ShowToolCompletePar(Vec2 point) const { reward.burstAt(point); }

  Level& level;
  HintArrows hints{level};
  ToolProbe probe{level, "cv_close_btn.png", 0.2F};
  ToolSound effect{level};
  RewardBurst reward{level, {.z = 200}, "wireSuccessParticles.plist"};
  Particles& paintBurst = addParticles(level, "ToolComplete_4.plist", {.z = 200});
  PopupDimmer dimmer{level};
};

}  // namespace velmaris
