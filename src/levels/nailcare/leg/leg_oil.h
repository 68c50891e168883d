#pragma once

#include "levels/common/level.h"
#include "levels/common/wash.h"

namespace velmaris {

// The oil bottle: once it is brought to the instep it pours three drops by itself.
class LegOil : Pinned {
 public:
  LegOil(Level& level, Node& character, const Wash::Tools& tools);

  void pick(Node& slot, Vec2 point) const;
  // True when this move starts the pouring.
  [[nodiscard]] bool move(Vec2 point);
  void wipeOff() const { cream_.hide(); }

 private:
  void pour();

  Level& level_;
  Wash::Tools tools_;
  Sprite& cream_;
  Sprite& drop_;
};

}  // namespace velmaris
