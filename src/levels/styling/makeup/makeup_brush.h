#pragma once

#include "levels/styling/makeup/makeup_kit.h"

namespace velmaris {

// A tool that waits off the screen until it has an item to apply, then beside the bride.
class MakeupBrush : Pinned {
 public:
  virtual ~MakeupBrush() = default;

  // True if the touch picked it up.
  bool pickUp(const Touch& touch);
  void putAway() const;

 protected:
  MakeupBrush(MakeupKit& kit, const std::string& picture, int z, Vec2 fromFinger);

  void bringIn() const;
  [[nodiscard]] MakeupKit& kit() const { return kit_; }
  [[nodiscard]] Sprite& sprite() const { return sprite_; }

 private:
  virtual void onPickedUp() {}
  virtual void onMoved(const Touch& touch) = 0;

  MakeupKit& kit_;
  Sprite& sprite_;
  Vec2 fromFinger_;
};

}  // namespace velmaris
