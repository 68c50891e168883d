#pragma once

#include <vector>

#include "levels/spa/back/back_kit.h"

namespace velmaris {

// Four stones are laid down the spine one by one, and then tapped away.
class HotStones {
 public:
  HotStones(BackKit& kit, Node& back);

  [[nodiscard]] bool arePlaced() const { return placed_ == stones_.size(); }
  [[nodiscard]] bool areGone() const { return tapped_ == stones_.size(); }

  void pick(Vec2 point) const;
  // True when this move lays the stone.
  [[nodiscard]] bool move(Vec2 point);
  void release() const;
  // True when the touch sends the last stone away.
  [[nodiscard]] bool tap(const Touch& touch);
  // Takes the stones off. Unless all had been tapped away, they must be laid again.
  void reset();

 private:
  struct Stone {
    Sprite* sprite;
    Sprite* spot;
    bool tapped = false;
  };

  BackKit& kit_;
  std::vector<Stone> stones_;
  Sprite& hand_;
  std::size_t placed_ = 0;
  std::size_t tapped_ = 0;
};

}  // namespace velmaris
