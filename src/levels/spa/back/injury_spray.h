#pragma once

#include <vector>

#include "levels/spa/back/back_kit.h"

namespace velmaris {

// Four grazes that fade under the spray.
class InjurySpray {
 public:
  InjurySpray(BackKit& kit, Node& back);

  void pick(Node& slot, Vec2 point) const;
  // True when this move heals the last one.
  [[nodiscard]] bool move(Vec2 point);
  void release() const;
  [[nodiscard]] bool isDone() const { return injuries_.empty(); }

 private:
  BackKit& kit_;
  Particles& mist_;
  std::vector<Sprite*> injuries_;  // those not yet healed
};

}  // namespace velmaris
