#pragma once

#include <functional>

#include "levels/common/level.h"

namespace velmaris {

// Carries one tool at a time to the bride's face, and flies it back when it is let go.
class MakeupHand : Pinned {
 public:
  struct Grip {
    Node* tool = nullptr;
    Vec2 offset{};  // of the tool from the finger
    Vec2 home{};
    std::function<void(const Touch&)> work{};  // after each move
    std::function<void()> arrive{};            // when it is home again
  };

  explicit MakeupHand(Level& level) : level_(level) {}

  [[nodiscard]] bool isEmpty() const { return state_ == State::Empty; }
  [[nodiscard]] bool isCarrying() const { return state_ == State::Carrying; }

  void take(Grip grip, const Touch& touch);
  void move(const Touch& touch) const;
  void release();

 private:
  enum class State { Empty, Carrying, Returning };

  Level& level_;
  Grip grip_;
  State state_ = State::Empty;
};

}  // namespace velmaris
