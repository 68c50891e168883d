#pragma once

#include <optional>
#include <vector>

#include "app/state/records.h"
#include "levels/common/level.h"
#include "levels/common/thumbnail_pages.h"

namespace velmaris {

inline constexpr int kBrideCategories = 8;

// The tray on the left, with a tool for each kind of thing that the bride can put on.
class BrideCategoryPanel {
 public:
  explicit BrideCategoryPanel(Level& level);

  // Turns the page, or else returns the category that the touch has picked.
  std::optional<BrideItemCategory> serve(const Touch& touch);
  void leave(const Action& then) const;
  void comeBack(const Action& then) const;

 private:
  void DownNextPrev() const;
  void popInPage(float wait, float interval) const;

  Level& level_;
  Layer& layer_;
  PageArrows arrows_;
  std::vector<Sprite*> tools_;
};

}  // namespace velmaris
