#pragma once

#include <optional>
#include <vector>

#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/thumbnail_pages.h"

namespace velmaris {

// The groom's ten outfits, two to a page. The one that he wears blinks, and cannot be picked.
class OutfitPanel {
 public:
  OutfitPanel(Level& level, RewardedUnlock& unlock, int worn);

  // Turns the page or offers a video, or else returns the outfit that the touch has picked.
  std::optional<int> serve(const Touch& touch);
  [[nodiscard]] Node& node() const { return layer_; }

 private:
  [[nodiscard]] Sprite& thumbnail(int outfit) const;
  void NextPrev();
  void stopThumbnails();

  Level& level_;
  RewardedUnlock& unlock_;
  Layer& layer_;
  PageArrows arrows_;
  std::vector<Sprite*> thumbnails_;
  int worn_;
};

}  // namespace velmaris
