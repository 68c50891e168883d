#pragma once

#include <vector>

#include "app/state/records.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "levels/common/thumbnail_pages.h"

namespace velmaris {

// The seven pages of tools along the bottom. It makes its own entrance.
class MakeupToolStrip {
 public:
  enum class Use { Choose, Erase, Mix };
  struct Tool {
    Use use;
    MakeupSlot slot;
    Sprite* sprite;
  };

  explicit MakeupToolStrip(Node& level);

  [[nodiscard]] bool isMoving() const { return strip_.isBusy(); }
  // True if the touch pressed an arrow, which has then turned the page.
  bool turnPage(const Touch& touch);
  // A tool that bounces or pulses cannot be pressed.
  [[nodiscard]] const Tool* toolUnder(const Touch& touch) const;
  [[nodiscard]] Vec2 homeOf(const Tool& tool) const;
  // Ends every bounce and pulse.
  void calm() const;

 private:
  void addTools();

  Layer& panel_;
  PageArrows arrows_;
  Layer& strip_;
  std::vector<Tool> tools_;
};

}  // namespace velmaris
