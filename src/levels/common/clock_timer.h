#pragma once

#include <functional>

#include "engine/layer.h"
#include "levels/common/tool_sound.h"

namespace velmaris {

class Sprite;

// Times a step: slides in from the right, ticks through one turn of its minute hand and slides
// out. The level is modal meanwhile.
class ClockTimer : Pinned {
 public:
  // Where it goes after every run.
  static constexpr Vec2 kRest{773, -177};

  explicit ClockTimer(Node& level, Vec2 firstWait = kRest);

  void TimerActionStart(std::function<void()> endStep);
  [[nodiscard]] bool isSliding() const { return layer_.isBusy(); }

 private:
  void UpdateClockTime();

  Layer& layer_;
  Sprite& minuteHand_;
  ToolSound ticking_;
  Timer tick_;
  std::function<void()> endStep_;
};

}  // namespace velmaris
