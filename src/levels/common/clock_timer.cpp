/*
 * Runs a modal wait: the clock slides in, a repeating timer turns the minute hand, and a full turn
 * lifts the modal flag, sends the clock to rest and calls the stored end step.
 */
#include "levels/common/clock_timer.h"

#include "app/state/records.h"
#include "engine/sprite.h"

namespace velmaris {

ClockTimer::ClockTimer(Node& level, Vec2 firstWait)
    : layer_(addLayer(level, {.at = firstWait, .z = 100, .scale = 0.5F})),
      minuteHand_(addSprite(layer_, "CommonClockMinut.png", {.at = {384, 450}, .z = 1})),
      ticking_(layer_) {
  addSprite(layer_, "CommonClock.png", {.at = kWindowCentre});
  addSprite(layer_, "CommonClockHour.png", {.at = {384, 410}});
  minuteHand_.setAnchor({0.6F, 0.05F});
}

void ClockTimer::TimerActionStart(std::function<void()> endStep) {
  endStep_ = std::move(endStep);
  records().isPlayAreaPopupOpen = true;
  const auto startTicking = [this] {
    ticking_.loop("Time clock.mp3");
    // One degree a tick: 360 ticks take about 7.2 seconds, and the next one ends the run.
    tick_ = layer_.schedule(0.02F, [this] { UpdateClockTime(); });
  };
  layer_.run(sequence(moveBy(0.5F, {-500, 0}), call(startTicking)));
}

void ClockTimer::UpdateClockTime() {
  if (minuteHand_.rotation() < 360) {
    minuteHand_.setRotation(minuteHand_.rotation() + 1);
    return;
  }
  ticking_.stop();
  tick_.cancel();
  minuteHand_.setRotation(0);
  records().isPlayAreaPopupOpen = false;
  layer_.run(moveTo(0.5F, kRest));
  // Taken out of the member first, so a step that stores a new one does not destroy itself while
  // running.
  std::exchange(endStep_, nullptr)();
}

}  // namespace velmaris
