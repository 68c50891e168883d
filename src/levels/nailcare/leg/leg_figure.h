#pragma once

#include "engine/sprite.h"
#include "levels/nailcare/leg/leg_layout.h"

namespace velmaris {

// The leg, and what the pedicure takes off it and puts on it.
class LegFigure {
 public:
  explicit LegFigure(Node& character);

  // Dirty, with dull nails and no anklet.
  void layOut(const LegLayout& layout) const;
  // Clean, painted and wearing its anklet, all at once.
  void showFinished(int colour) const;

  void fadeDirt() const;
  void brightenNails(float seconds) const;
  void paintNails(int colour) const;
  void wearAnklet() const { anklet_.show(); }

 private:
  Sprite& leg_;
  Sprite& nails_;
  Sprite& dirt_;
  Sprite& anklet_;
};

}  // namespace velmaris
