#pragma once

#include "levels/spa/face/face_painting.h"
#include "levels/spa/face/rinse_step.h"
#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Leaves a dab of cream on the cheek.
class CreamJar final : public ShelfStep {
 public:
  explicit CreamJar(SpaKit& kit);

  [[nodiscard]] Sprite& cream() const { return cream_; }

 private:
  void begin() override;
  void work(const Touch& touch) override;

  Sprite& cream_;
};

// The bare finger spreads that dab over the face.
class FaceCream final : public SpaStep {
 public:
  FaceCream(SpaKit& kit, FacePainting& painting, Sprite& cream, RinseStep& next)
      : SpaStep(kit), painting_(painting), cream_(cream), next_(next) {}

  bool pick(const Touch& touch) override;
  void move(const Touch& touch) override;

 private:
  void goHome() override { kit_.carryState = CarryState::Idle; }

  FacePainting& painting_;
  Sprite& cream_;
  RinseStep& next_;
};

}  // namespace velmaris
