#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace velmaris {

// Durations come first and are in seconds. A tween starts from what its node is when the tween's
// turn comes. Moves and jumps that run together add up; a move that runs alone ends exactly on
// its target.
Action delay(float seconds);
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpInPlace(float seconds, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
// Clockwise, and never by a short cut: from 0, turning to 720 spins twice.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
// For a Sprite, which keeps the last picture.
Action animate(float secondsPerPicture, const std::vector<std::string>& pictures);
// For a ProgressBar.
Action progress(float seconds, float fromPercent, float toPercent);

// These take no time.
Action call(std::function<void()> callback);
Action sound(std::string name);
Action appear();
Action vanish();
Action place(Vec2 position);
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(std::uint32_t times, Action action);

template <std::same_as<Action>... Steps>
Action sequence(Steps... steps) {
  return sequence(std::vector<Action>{std::move(steps)...});
}

// Lasts as long as its longest part.
template <std::same_as<Action>... Parts>
Action together(Parts... parts) {
  return together(std::vector<Action>{std::move(parts)...});
}

// The steps, one after another, without end.
template <std::same_as<Action>... Steps>
Action forever(Steps... steps) {
  return repeat(UINT32_MAX, sequence(std::move(steps)...));
}

// An ease applies to every tween inside the action.
Action easeIn(float rate, Action action);   // t^rate
Action easeOut(float rate, Action action);  // t^(1/rate)
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticInOut(float period, Action action);
Action easeBounceOut(Action action);

}  // namespace velmaris
