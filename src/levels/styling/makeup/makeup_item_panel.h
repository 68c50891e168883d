#pragma once

#include <functional>
#include <vector>

#include "app/state/records.h"
#include "engine/scroll_view.h"
#include "levels/common/rewarded_unlock.h"

namespace velmaris {

// The scrolling list at the right, which offers the ten items of one slot at a time.
class MakeupItemPanel : Pinned {
 public:
  struct Thumbnail {
    MakeupSlot slot;
    int item;
    Sprite* sprite;
  };

  MakeupItemPanel(Node& level, RewardedUnlock& unlock);

  // Slides in if it is out, then shows the slot's items and scrolls past them all to the first.
  void offer(MakeupSlot slot, const std::function<void()>& shown);
  void slideOut() const;
  [[nodiscard]] const Thumbnail* thumbnailUnder(const Touch& touch) const;

 private:
  void ShowSidePanelItem(MakeupSlot slot) const;
  void HideAllSidePanelItem() const;

  Sprite& panel_;
  ScrollView& list_;
  std::vector<Thumbnail> thumbnails_;
};

}  // namespace velmaris
