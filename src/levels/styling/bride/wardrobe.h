#pragma once

#include <map>
#include <set>

#include "engine/particles.h"
#include "levels/common/bride_figure.h"
#include "levels/common/level.h"

namespace velmaris {

// Puts picked items on the bride, and into the records.
class BrideWardrobe {
 public:
  BrideWardrobe(Level& level, BrideFigure& bride);

  // Picking what she already wears takes it off, or goes back to the first of its kind.
  void ApplyCharacterItem(BrideItemCategory category, int item);
  // How many categories have had a new pick in this visit.
  [[nodiscard]] int categoriesTried() const { return static_cast<int>(tried_.size()); }

 private:
  void sparkle(BrideItemCategory category) const;

  Level& level_;
  BrideFigure& bride_;
  std::multimap<BrideItemCategory, Particles*> sparkles_;
  std::set<BrideItemCategory> tried_;
};

}  // namespace velmaris
