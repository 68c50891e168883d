#pragma once

#include <vector>

#include "levels/common/wash.h"
#include "levels/nailcare/leg/leg_layout.h"

namespace velmaris {

// The five long toenails, their hints, and the cutter that snips them off.
class ToenailCutter {
 public:
  ToenailCutter(Node& character, const Wash::Tools& tools);

  // All five uncut, and unseen until they have soaked.
  void layOut(const LegLayout& layout);
  void showNails(float seconds) const;

  void pick(Node& slot, Vec2 point) const;
  // True when this move cuts the last nail; the cutter has then been put back.
  [[nodiscard]] bool move(Vec2 point);
  void release() const;

 private:
  struct Nail {
    Sprite& tip;
    Sprite& hint;
    bool isCut = false;
  };

  static void cut(Nail& nail);

  Wash::Tools tools_;
  std::vector<Nail> nails_;
  bool facesRight_ = true;
};

}  // namespace velmaris
