#pragma once

#include <cstddef>
#include <optional>

#include "levels/common/reveal_canvas.h"
#include "levels/spa/face/spa_kit.h"

namespace velmaris {

// Puts a mask on the face, or takes one off, where a tool rubs.
class FacePainting {
 public:
  explicit FacePainting(SpaKit& kit);

  // These two begin a painting. One that is half done carries on instead.
  void VisitMask(Node& mask);
  void EraseMask(Node& mask);
  // One stroke, `tip` away from the finger. Says which of the face's points it newly reached.
  std::optional<std::size_t> DrawMask(const Touch& touch, Vec2 tip);
  [[nodiscard]] bool isCovered() const;
  // Shows the whole result and rewards it.
  void finish();

 private:
  void snapshotOnce();

  SpaKit& kit_;
  RevealCanvas canvas_;
  bool underWay_ = false;
};

}  // namespace velmaris
