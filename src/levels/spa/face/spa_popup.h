#pragma once

#include "engine/layer.h"
#include "levels/spa/face/spa_kit.h"

namespace velmaris {

// Grows over the level as it is built, gets the level's touches until it is closed, then shrinks
// and removes itself. Nothing of a visit is kept.
class SpaPopup : public Layer {
 public:
  virtual void press(const Touch& touch) = 0;
  virtual void drag(const Touch& /*touch*/) {}
  virtual void lift() {}

 protected:
  static constexpr float kWaitBeforeShrinking = 0.4F;

  SpaPopup(SpaKit& kit, const Placement& closeButton);

  // True if the touch is on the close button, which then answers.
  [[nodiscard]] bool pressesClose(const Touch& touch) const;
  // False, and nothing done, for a popup that is already closing.
  bool close();

  SpaKit& kit_;

 private:
  Sprite& closeButton_;
};

}  // namespace velmaris
