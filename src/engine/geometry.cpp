/*
 * Builds, combines and inverts the affine maps that place nodes.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmaris {

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

Transform Transform::scaledAndTurned(Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, {}};
  const float cosine = std::cos(radians(degrees));
  const float sine = std::sin(radians(degrees));
  // With y up, 90 degrees takes the x axis to (0, -1), which is clockwise.
  return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
}

Rect Transform::bounds(Rect box) const {
  const Vec2 across = xAxis * box.size.width;
  const Vec2 up = yAxis * box.size.height;
  // The negative parts of both edges lead to the lowest corner. A 4 by 2 box turned by 90 degrees
  // has edges (0, -4) and (2, 0), so its bounds start 4 below and measure 2 by 4.
  const Vec2 toLowerLeft{std::min(across.x, 0.0F) + std::min(up.x, 0.0F),
                         std::min(across.y, 0.0F) + std::min(up.y, 0.0F)};
  return {apply(box.origin) + toLowerLeft,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

std::optional<Vec2> Transform::undo(Vec2 point) const {
  const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(area) < 1e-12F) return std::nullopt;
  const Vec2 p = point - offset;
  return Vec2{(p.x * yAxis.y - p.y * yAxis.x) / area, (p.y * xAxis.x - p.x * xAxis.y) / area};
}

Transform operator*(const Transform& outer, const Transform& inner) {
  // Axes are directions, so the outer offset must not move them; the inner offset is a point.
  const Transform linear{outer.xAxis, outer.yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.offset)};
}

}  // namespace velmaris
