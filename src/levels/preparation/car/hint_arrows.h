#pragma once

#include <array>

#include "engine/sprite.h"

namespace velmaris {

// The pointers, numbered from 1, that bob over wherever a tool has to go.
class HintArrows {
 public:
  explicit HintArrows(Node& level);

  // An arrow that is already out leaves its old target.
  void HandIndication_Action(Vec2 point, int number = 1) const;
  void HandIndication_StopAction(int number = 1) const;
  void hideAll() const;

 private:
  using HintArrow = Sprite;
  [[nodiscard]] HintArrow& arrow(int number) const;

  std::array<HintArrow*, 10> arrows_{};
};

// How far over its target an arrow usually stands.
inline constexpr Vec2 kHintLift{0, 60};

}  // namespace velmaris
