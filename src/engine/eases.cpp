/*
 * Builds eases, which map progress from 0 to 1 onto a curve, and wraps actions so that they start
 * with them.
 */
#include <cmath>
#include <numbers>

#include "engine/actions.h"

namespace velmaris {
namespace {

constexpr float kOvershoot = 1.70158F;  // a tenth past the end

// The ease handed in is ignored in favour of the captured one.
Action eased(Ease ease, Action action) {
  return Action([ease = std::move(ease), action = std::move(action)](const Ease&) {
    return action.start(ease);
  });
}

// Negative until t passes overshoot / (overshoot + 1), about 0.63 for kOvershoot.
float backIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The first half follows `in`; the second half is its reflection.
Ease inAndOut(Ease in) {
  return [in = std::move(in)](float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

// Four parabolas that each reach 1 where they meet, at times 1, 2 and 2.5, and at the end, 2.75.
// The second dips to 3/4 at time 1.5.
float bounceOut(float t) {
  const float time = t * 2.75F;
  const auto arc = [time](float peakTime, float depth) {
    return (time - peakTime) * (time - peakTime) + 1 - depth;
  };
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5F, 1.0F / 4);
  if (time < 2.5F) return arc(2.25F, 1.0F / 16);
  return arc(2.625F, 1.0F / 64);
}

}  // namespace

Action easeIn(float rate, Action action) {
  return eased([rate](float t) { return std::pow(t, rate); }, std::move(action));
}

Action easeOut(float rate, Action action) { return easeIn(1 / rate, std::move(action)); }

Action easeBackIn(Action action) {
  return eased([](float t) { return backIn(t, kOvershoot); }, std::move(action));
}

Action easeBackOut(Action action) {
  return eased([](float t) { return 1 - backIn(1 - t, kOvershoot); }, std::move(action));
}

Action easeBackInOut(Action action) {
  // Halving the curve would halve its dip; the larger overshoot dips to 0.2, which halves to 0.1.
  return eased(inAndOut([](float t) { return backIn(t, kOvershoot * 1.525F); }), std::move(action));
}

Action easeElasticInOut(float period, Action action) {
  const auto swing = [period](float t) {
    // Exactly 1 at t = 1, but about 0.001 at most at t = 0.
    return std::exp2(10 * (t - 1)) * std::cos(2 * std::numbers::pi_v<float> * (t - 1) / period);
  };
  return eased(inAndOut(swing), std::move(action));
}

Action easeBounceOut(Action action) { return eased(bounceOut, std::move(action)); }

}  // namespace velmaris
