#pragma once

#include "engine/actions.h"
#include "levels/spa/face/spa_kit.h"

namespace velmaris {

inline constexpr int kSpaCarriedZ = 30;
inline constexpr float kSpaFlightHome = 0.4F;

// Something that the finger takes, works over the face and lets go.
class SpaStep : Pinned {
 public:
  virtual ~SpaStep() = default;

  // Offered each touch that begins while the hand is free. True if the touch was meant for it.
  virtual bool pick(const Touch& touch) = 0;
  virtual void move(const Touch& touch) = 0;
  // The finger has lifted, or the step has ended under it.
  void release();

 protected:
  explicit SpaStep(SpaKit& kit) : kit_(kit) {}

  // Puts this step in the hand.
  void take();
  // Takes it out of the hand, to finish its work by itself. It ends that with freeHand().
  void letGo() const;
  [[nodiscard]] Action freeHand() const;
  // Flies a tool home and puts it away.
  [[nodiscard]] Action flightTo(Vec2 home) const;
  // What follows a release.
  virtual void goHome() = 0;

  SpaKit& kit_;
};

}  // namespace velmaris
