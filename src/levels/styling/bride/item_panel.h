#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/state/records.h"
#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/thumbnail_pages.h"

namespace velmaris {

// The tray on the right: one category's ten items, four to a page, and a done button.
class BrideItemPanel : Pinned {
 public:
  BrideItemPanel(Level& level, RewardedUnlock& unlock);

  // Comes in with the first page of the category.
  void ShowSidePanelItem(BrideItemCategory category);
  void leave(const Action& then) const;
  [[nodiscard]] BrideItemCategory category() const { return category_; }

  // Turns the page or offers a video, or else returns the item that the touch has picked.
  std::optional<int> serve(const Touch& touch);
  // True if the touch pressed the done button.
  bool pressDone(const Touch& touch);

 private:
  [[nodiscard]] Sprite& thumbnail(int item) const;
  void SideNextPrev();
  void HideSideItems();
  void ShowItemSidePanel(float entryDelay);
  void ShowSideItems(float entryDelay);
  void TapEffect(Sprite& tapped);
  void SideToolEffect();
  void offerDone();

  Level& level_;
  RewardedUnlock& unlock_;
  Layer& layer_;
  PageArrows arrows_;
  Sprite& done_;
  std::map<BrideItemCategory, std::vector<Sprite*>> thumbnails_;
  BrideItemCategory category_ = BrideItemCategory::Hair;
};

}  // namespace velmaris
