/*
 * Declares the makeup level, which owns the kit and all the tools and passes touches between them.
 * Members are built from top to bottom, and several take earlier ones in their constructors, so
 * their order matters.
 */
#pragma once

#include <memory>
#include <optional>

#include "levels/common/tiara_adjust_panel.h"
#include "levels/styling/makeup/lash_brush.h"
#include "levels/styling/makeup/lip_popup.h"
#include "levels/styling/makeup/makeup_eraser.h"
#include "levels/styling/makeup/makeup_item_panel.h"
#include "levels/styling/makeup/makeup_tool_strip.h"
#include "levels/styling/makeup/paint_brushes.h"

namespace velmaris {

// Level 5. It has no goal: the player tries things on for as long as she likes.
class MakeupView final : public Level {
 public:
  static std::unique_ptr<Scene> createScene();
  MakeupView();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchesCancelled(const Touch& touch) override;

 private:
  void pickSomethingUp(const Touch& touch);
  void letGo();
  void select(const MakeupToolStrip::Tool& tool, const Touch& touch);
  void choose(const MakeupItemPanel::Thumbnail& thumbnail);
  void loadBrush(MakeupSlot slot, int item);
  void ApplyCharacterItem(MakeupSlot slot, int item);
  void ResetValue();
  void Create_Lip_Popup();
  void CloseLipsPopup(std::optional<int> mixedColour);

  // The brushes, the eraser and the crown's pad are built from it, so it has to stay above them.
  MakeupKit kit_{*this};
  // Has to stand before items_, whose constructor locks thumbnails with it.
  RewardedUnlock unlock_{*this};
  MakeupToolStrip tools_{*this};
  MakeupItemPanel items_{*this, unlock_};
  TiaraAdjustPanel crownPad_;
  EyeshadowBrush eyeshadowBrush_{kit_};
  LashBrush lashBrush_{kit_};
  LipstickBrush lipstick_{kit_};
  MakeupEraser eraser_{kit_};
  LipPopup::Stirring stirring_{ToolSound{*this}};
  // Doubles as a flag: while it is set, touches go to the popup.
  Handle<LipPopup> popup_;
  Vec2 pressPoint_;
};

}  // namespace velmaris
