#pragma once

#include <vector>

#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Plucks the eight stray hairs under the brows.
class Tweezers final : public ShelfStep {
 public:
  explicit Tweezers(SpaKit& kit);

 private:
  void work(const Touch& touch) override;

  std::vector<Sprite*> hairs_;  // those still growing
};

}  // namespace velmaris
