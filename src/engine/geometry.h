#pragma once

#include <optional>

namespace velmaris {

// All positions are design units: origin at the bottom left, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

float distance(Vec2 a, Vec2 b);

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

inline constexpr Size kWindow{768, 1024};
inline constexpr Vec2 kWindowCentre = kWindow.centre();

// Edges count. A box without area contains no point, but it can still meet another box.
struct Rect {
  Vec2 origin;
  Size size;

  friend constexpr bool operator==(Rect, Rect) = default;
  [[nodiscard]] constexpr float left() const { return origin.x; }
  [[nodiscard]] constexpr float right() const { return origin.x + size.width; }
  [[nodiscard]] constexpr float bottom() const { return origin.y; }
  [[nodiscard]] constexpr float top() const { return origin.y + size.height; }
  [[nodiscard]] constexpr Vec2 centre() const { return origin + size.centre(); }
  [[nodiscard]] constexpr bool hasArea() const { return size.width > 0 && size.height > 0; }

  [[nodiscard]] constexpr bool contains(Vec2 point) const {
    return hasArea() && meets({point, {}});
  }
  [[nodiscard]] constexpr bool meets(Rect other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
           other.bottom() <= top();
  }
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 offset;

  // Scales, then turns clockwise.
  static Transform scaledAndTurned(Vec2 scale, float degrees);

  [[nodiscard]] constexpr Vec2 apply(Vec2 point) const {
    return xAxis * point.x + yAxis * point.y + offset;
  }
  // The upright box around the transformed one.
  [[nodiscard]] Rect bounds(Rect box) const;
  // Nothing when the map flattens the plane, as a scale of 0 does.
  [[nodiscard]] std::optional<Vec2> undo(Vec2 point) const;

  friend Transform operator*(const Transform& outer, const Transform& inner);
};

float radians(float degrees);

}  // namespace velmaris
