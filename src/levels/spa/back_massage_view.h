#pragma once

#include <map>
#include <memory>
#include <optional>

#include "levels/common/level.h"
#include "levels/common/tool_panel.h"
#include "levels/common/wash.h"
#include "levels/spa/back/back_kit.h"
#include "levels/spa/back/hot_stones.h"
#include "levels/spa/back/injury_spray.h"
#include "levels/spa/back/massage.h"
#include "levels/spa/back/oil_mask.h"

namespace velmaris {

// Level 1. Its four pages may be played in any order, but turning a page abandons what is half
// done.
class BackMassageView final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<BackMassageView>(); }

  BackMassageView();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  enum class Tool { Soap, Shower, Towel, Spray, Oil, SecondShower, SecondTowel, Stone, Finger };
  // How far the wash of page 1, or the mask of page 3, has come.
  enum class Stage { Bare, Covered, Rinsed, Dry };

  Sprite& createCharacter();
  void createBottomPanel();
  [[nodiscard]] bool mayPick(Tool tool) const;
  void pick(Tool tool, Sprite& slot, Vec2 point);
  // True when the move ends the drag.
  bool work(Tool tool, Vec2 point);
  bool finishRinsing(bool finished, Sprite& grime, Stage& stage);
  bool finishDrying(bool finished, Stage& stage, bool& latch);
  void ResetView();
  void CheckView();

  Layer& back_ = addLayer(*this);
  Sprite& dirt_ = createCharacter();
  BackKit kit_{*this};
  OilMask oil_{kit_};
  HotStones stones_{kit_, back_};
  ToolPanel panel_{*this, {.pages = 4}};
  Wash wash_;
  Massage massage_{kit_};
  InjurySpray spray_{kit_, back_};
  std::map<Tool, Sprite*> slots_;
  std::optional<Tool> inHand_;
  Stage washStage_ = Stage::Bare;
  Stage maskStage_ = Stage::Bare;
  bool washedOnce_ = false;
  bool maskedOnce_ = false;
};

}  // namespace velmaris
