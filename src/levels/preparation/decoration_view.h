/*
 * Declares a level assembled from parts that each own one piece of the work: the venue, the tool
 * panel, the sweeping, the furnishing and the flowers. The level itself only passes touches to
 * them and asks whether they are done.
 */
#pragma once

#include <memory>

#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/venue_layout.h"
#include "levels/preparation/venue/flower_popup.h"
#include "levels/preparation/venue/furnishing.h"
#include "levels/preparation/venue/item_panel.h"
#include "levels/preparation/venue/leaf_sweep.h"
#include "levels/preparation/venue/tool_panel.h"

namespace velmaris {

// Level 9. Its five steps may be done in any order, except that the carpet waits for the broom.
class Decoration_view final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<Decoration_view>(); }

  Decoration_view();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  void use(DecorationTool tool, Vec2 point);
  // A check that may well do nothing: it completes the level once sweeping, furnishing and flowers
  // are all done.
  void ViewComplete();

  // The order matters: later members are built from references to earlier ones, such as items_
  // from unlock_, tools_ and furnishing_.
  VenueLayout venue_{*this};
  RewardedUnlock unlock_{*this};
  VenueToolPanel tools_{*this};
  LeafSweep sweep_{*this, venue_, tools_.thumbnail(DecorationTool::Broom)};
  Furnishing furnishing_{*this, venue_};
  VenueItemPanel items_{*this, unlock_, tools_, furnishing_};
  FlowerPopup flowers_{*this, unlock_, venue_};
};

}  // namespace velmaris
