#pragma once

#include "engine/progress_bar.h"
#include "levels/spa/back/back_kit.h"

namespace velmaris {

// The finger itself rubs the back until the bar is full.
class Massage {
 public:
  explicit Massage(BackKit& kit);

  // Shows an empty bar and a hand that circles the back.
  void handIndication() const;
  void hideHint() const;

  // True if the touch starts the rubbing.
  [[nodiscard]] bool pick(const Touch& touch) const;
  // True when this move fills the bar.
  [[nodiscard]] bool move(Vec2 point);
  void release() const;
  [[nodiscard]] bool isDone() const { return bar_.percent() >= 100; }

 private:
  BackKit& kit_;
  Sprite& hand_;
  Sprite& barBack_;
  Sprite& area_;
  ProgressBar& bar_;
};

}  // namespace velmaris
