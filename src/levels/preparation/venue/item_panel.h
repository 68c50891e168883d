#pragma once

#include <optional>
#include <vector>

#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/thumbnail_pages.h"
#include "levels/preparation/venue/furnishing.h"
#include "levels/preparation/venue/tool_panel.h"

namespace velmaris {

// Takes the tool panel's place with two pages of gates, carpets or pillars. Its done button comes
// with the first pick.
class VenueItemPanel : Pinned {
 public:
  VenueItemPanel(Level& level, RewardedUnlock& unlock, const VenueToolPanel& tools,
                 Furnishing& furnishing);

  void open(DecorationTool tool, VenueSlot slot);
  // From the tool's tap until the tool panel is back.
  [[nodiscard]] bool isOpen() const { return slot_.has_value(); }
  void serve(const Touch& touch);

 private:
  struct Item {
    VenueSlot slot;
    int number;
    int page;
    Sprite* thumbnail;
  };

  void ShowSidePanelItem();
  void ShowItemSidePanel();
  void pick(const Item& item);
  void close();

  Level& level_;
  RewardedUnlock& unlock_;
  const VenueToolPanel& tools_;
  Furnishing& furnishing_;
  Layer& panel_;
  Sprite& done_;
  PageArrows arrows_;
  std::vector<Item> items_;
  std::optional<VenueSlot> slot_;
  bool doneShown_ = false;
};

}  // namespace velmaris
