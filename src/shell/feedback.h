#pragma once

#include "engine/actions.h"

namespace velmaris {

// How a tapped thing answers: down to nine tenths and back.
inline Action PressBounce(float secondsEachWay = 0.2F) {
  return sequence(scaleTo(secondsEachWay, 0.9F), scaleTo(secondsEachWay, 1));
}

// How a thing asks to be tapped: between two scales, without end.
inline Action pulse(float secondsEachWay, float away, float back = 1) {
  return forever(scaleTo(secondsEachWay, away), scaleTo(secondsEachWay, back));
}

}  // namespace velmaris
