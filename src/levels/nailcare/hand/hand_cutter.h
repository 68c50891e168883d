#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "levels/common/carried_tool.h"
#include "levels/common/tool_sound.h"

namespace velmaris {

// Four overgrown tips. Brought to one, the cutter leaves the finger, snips by itself and goes back
// to the panel.
class HandCutter : Pinned {
 public:
  HandCutter(Node& level, CarriedTool& carried, ToolProbe& probe, ToolSound& sound,
             std::function<void()> endStep);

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

  CarriedTool& carried_;
  ToolProbe& probe_;
  ToolSound& sound_;
  std::function<void()> endStep_;
  std::vector<Tip> tips_;
};

}  // namespace velmaris
