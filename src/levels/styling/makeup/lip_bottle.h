#pragma once

#include <functional>

#include "engine/sprite.h"

namespace velmaris {

// One of the popup's eight bottles of colour, and its stopper.
class LipBottle {
 public:
  static constexpr int kColours = 8;

  LipBottle(Node& popup, int colour);

  [[nodiscard]] int colour() const { return colour_; }
  [[nodiscard]] Sprite& sprite() const { return bottle_; }

  void take(Vec2 point) const;
  // Both end with it stoppered on its shelf, and then call `done`.
  void pour(std::function<void()> done) const;
  void putBack(std::function<void()> done) const;

 private:
  void stopperAfter(float seconds) const;
  [[nodiscard]] Action stepBack() const;

  int colour_;
  Vec2 home_;
  Sprite& bottle_;
  Sprite& stopper_;
};

}  // namespace velmaris
