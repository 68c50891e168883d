/*
 * Declares a level that owns its two trays, the wardrobe, the crown pad and the video lock, and
 * passes touches between them according to a mode.
 */
#pragma once

#include <memory>

#include "levels/common/bride_figure.h"
#include "levels/common/level.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/common/tiara_adjust_panel.h"
#include "levels/styling/bride/category_panel.h"
#include "levels/styling/bride/item_panel.h"
#include "levels/styling/bride/wardrobe.h"

namespace velmaris {

// Level 7. It is complete when the bride has tried something new in each of eight categories.
class Dressup_View final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<Dressup_View>(); }

  Dressup_View();

  bool onTouchesBegan(const Touch& touch) override;

 private:
  enum class Mode { Categories, Items };

  void openItems(BrideItemCategory category);
  void serveItems(const Touch& touch);
  void closeItems();
  void recordCrown() const;
  void ViewComplete();

  // Members are built in this order, whatever the constructor lists. The item tray is handed
  // unlock_, and the wardrobe and the pad need bride_, so those two must stay above their users.
  RewardedUnlock unlock_{*this};
  BrideFigure& bride_;
  BrideWardrobe wardrobe_{*this, bride_};
  BrideCategoryPanel categories_{*this};
  BrideItemPanel items_{*this, unlock_};
  TiaraAdjustPanel crownPad_;
  Mode mode_ = Mode::Categories;
};

}  // namespace velmaris
