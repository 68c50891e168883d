#pragma once

#include "levels/styling/makeup/makeup_kit.h"

namespace velmaris {

// The cotton pad that rubs eyeshadow, lashes, blush or lipstick off again.
class MakeupEraser : Pinned {
 public:
  explicit MakeupEraser(MakeupKit& kit);

  // Stands in for `tool` of the strip until it has flown back to `home`.
  void pickUp(MakeupSlot target, Node& tool, Vec2 home, const Touch& touch);

 private:
  void DownOpacity(MakeupSlot target) const;

  MakeupKit& kit_;
  Sprite& pad_;
};

}  // namespace velmaris
