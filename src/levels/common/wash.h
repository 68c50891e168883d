#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/particles.h"
#include "levels/common/carried_tool.h"
#include "levels/common/tool_sound.h"

namespace velmaris {

// Soap raises foam on the skin, the shower rinses it off and leaves drops, the towel dries them.
// The level decides when each tool may be picked, and what finishing with it earns.
class Wash {
 public:
  struct Setup {
    std::span<const Vec2> foamPoints;
    std::span<const Vec2> dropPoints;
    const char* foamPicture = "Legv_bubble.png";
    const char* dropPicture = "spa_drop.png";
    const char* showerPicture = "Legv_ShowerMove.png";
    const char* towelPicture = "Legv_TowelMove.png";
    Vec2 towelOffset{0, 60};
    float towelProbeScale = 1.6F;
    float foamSeconds = 1;  // how long a bubble takes to come
    bool oneBubblePerMove = false;
    // Bubbles fade in and out instead of growing and shrinking, and the shower reaches them as the
    // soap does instead of with the probe.
    bool foamFades = false;
  };

  // The level's, shared with its other tools.
  struct Tools {
    CarriedTool& carried;
    ToolProbe& probe;
    ToolSound& sound;
  };

  // Adds the foam, the drops and the shower's spray to the level, in that order.
  Wash(Node& level, const Setup& setup, const Tools& tools);

  void pickSoap(Node& slot, Vec2 point) const;
  void pickShower(Node& slot, Vec2 point) const;
  void pickTowel(Node& slot, Vec2 point) const;

  // One move of a drag. True when that finishes the phase; the tool has then been released.
  [[nodiscard]] bool moveSoap(Vec2 point);
  [[nodiscard]] bool moveShower(Vec2 point);
  [[nodiscard]] bool moveShowerOverDrops(Vec2 point);  // where there is no foam to rinse
  [[nodiscard]] bool moveTowel(Vec2 point);
  // Puts back whichever tool is carried and ends its sound and spray. The count is kept.
  void release() const;

  // Targets counted so far in the running phase.
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] const std::vector<Sprite*>& drops() const { return drops_; }

  // No foam, no drops, nothing counted.
  void reset();
  // Moves the targets to as many other points.
  void layOut(std::span<const Vec2> foamPoints, std::span<const Vec2> dropPoints);

 private:
  [[nodiscard]] bool touchesFoam(const Sprite& bubble) const;
  void raise(Sprite& bubble) const;
  void rinse(Sprite& bubble) const;
  void carryShower(Vec2 point) const;
  bool mark(std::size_t target);
  bool finishAt(std::size_t targets);
  bool finishShowerAt(std::size_t targets);

  Setup setup_;
  Tools tools_;
  std::vector<Sprite*> foam_;
  std::vector<Sprite*> drops_;
  Particles& spray_;
  std::vector<bool> marked_;
  int count_ = 0;
};

}  // namespace velmaris
