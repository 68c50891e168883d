/*
 * Gives tests short names for common gmock matchers, a matcher for points less than one unit
 * apart, and readable points in failure messages.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/geometry.h"

namespace velmaris {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

MATCHER_P(IsNear, point, "") { return distance(arg, point) < 1; }

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace velmaris
