#pragma once

#include "engine/geometry.h"

namespace velmaris {

// The one finger, in window coordinates.
struct Touch {
  Vec2 location;
  Vec2 previous;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back, Other };

}  // namespace velmaris
