#pragma once

#include "levels/spa/face/spa_step.h"

namespace velmaris {

// Comes in on a plate, is laid on the nose, waits for the clock and is torn off by a tap.
class NoseStrip final : public SpaStep {
 public:
  explicit NoseStrip(SpaKit& kit);

  void offer();

  bool pick(const Touch& touch) override;
  void move(const Touch& touch) override;

 private:
  enum class Phase { NotStarted, OnPlate, OnNose, TornOff };

  void goHome() override;
  void lift(Vec2 finger);
  void layOnNose();
  void tearOff();

  Sprite& dirt_;
  Sprite& onNose_;
  Sprite& plate_;
  Sprite& onPlate_;
  Sprite& carried_;
  Vec2 homePoint_;
  Phase noseStripPhase_ = Phase::NotStarted;
};

}  // namespace velmaris
