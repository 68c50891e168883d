#pragma once

#include <set>
#include <vector>

#include "levels/spa/back/back_kit.h"

namespace velmaris {

// Oil brushed over the back: it thickens with each spot that the brush has passed.
class OilMask {
 public:
  explicit OilMask(BackKit& kit);

  void pick(Node& slot, Vec2 point) const;
  // True when this move completes the mask.
  [[nodiscard]] bool move(Vec2 point, const std::vector<Sprite*>& spots);
  void reset();
  [[nodiscard]] Sprite& sprite() const { return mask_; }

 private:
  BackKit& kit_;
  Sprite& mask_;
  std::set<const Sprite*> covered_;
};

}  // namespace velmaris
