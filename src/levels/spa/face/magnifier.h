#pragma once

#include <vector>

#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Finds one of the face's pimples and opens the close-up in which they are removed.
class Magnifier final : public ShelfStep {
 public:
  explicit Magnifier(SpaKit& kit);

 private:
  void work(const Touch& touch) override;
  void Create_Pimple_Popup();
  void clearFace();

  std::vector<Sprite*> pimples_;
};

}  // namespace velmaris
