#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "levels/common/wash.h"

namespace velmaris {

// Four overgrown tips. Brought to one, the cutter leaves the finger, snips by itself and goes back
// to the panel.
class HandCutter : Pinned {
 public:
  HandCutter(Node& level, const Wash::Tools& tools, std::function<void()> endStep);

  void pick(Node& slot, Vec2 point) const;
  void move(Vec2 point);
  void release() const;

 private:
  struct Tip {
    Sprite* nail;
    Sprite* hint;
    bool cut = false;  // from the first snip, so that it cannot be cut again while it falls
  };

  void NailCutterAction(std::size_t tip);
  void finishCut() const;

  Wash::Tools tools_;
  std::function<void()> endStep_;
  std::vector<Tip> tips_;
};

}  // namespace velmaris
