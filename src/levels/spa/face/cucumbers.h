#pragma once

#include <vector>

#include "levels/spa/face/spa_step.h"

namespace velmaris {

// Two slices go from their plate to the eyes, either to either, and rest there for the clock.
class Cucumbers final : public SpaStep {
 public:
  explicit Cucumbers(SpaKit& kit);

  bool pick(const Touch& touch) override;
  void move(const Touch& touch) override;

 private:
  void goHome() override;
  void layOn(Sprite& eye);
  void takeOff();

  Sprite& plate_;
  Sprite& carried_;
  std::vector<Sprite*> slices_;
  std::vector<Sprite*> onEyes_;
  Sprite* cucumberSlice_ = nullptr;  // the one that is missing from the plate
  Vec2 homePoint_;
};

}  // namespace velmaris
