#pragma once

#include <map>
#include <vector>

#include "engine/particles.h"
#include "levels/common/level.h"
#include "levels/common/popup_motion.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/thumbnail_pages.h"
#include "levels/common/venue_layout.h"

namespace velmaris {

// Where an arrangement is put together from one variant of each of three categories. It keeps its
// state between openings; the flowers reach the venue when it closes with all three chosen.
class FlowerPopup : Pinned {
 public:
  FlowerPopup(Level& level, RewardedUnlock& unlock, const VenueLayout& venue);

  // Opens once the tool's thumbnail has bounced.
  void openFrom(Sprite& tool);
  // From the tool's tap until the popup has shrunk away.
  [[nodiscard]] bool isOpen() const { return open_; }
  void serve(const Touch& touch);
  [[nodiscard]] bool arePlaced() const { return placed_; }

 private:
  struct Item {
    int variant;
    Sprite* thumbnail;
  };
  struct FlowerCategory {
    Sprite* tab = nullptr;
    Sprite* preview = nullptr;  // shown from the category's first pick in this visit
    std::vector<Item> items;
  };

  void crate_flower_popup();
  void open_flower_popup();
  void close_flower_popup();
  void pressClose();
  void selectCategory(int number);
  void HideSideItems();
  void SideNextPrev();
  void ShowSideItems(const std::vector<Item>& items) const;
  void pick(const Item& item);
  [[nodiscard]] bool areAllChosen() const;
  void placeFlowers();

  Level& level_;
  RewardedUnlock& unlock_;
  const VenueLayout& venue_;
  PopupDimmer dimmer_;
  Layer& popup_;
  PageArrows arrows_;
  Sprite& close_;
  Particles& pickSparkle_;
  std::vector<Particles*> standSparkles_;
  std::map<int, FlowerCategory> categories_;
  int current_ = 1;
  bool open_ = false;
  bool placed_ = false;
};

}  // namespace velmaris
