#pragma once

#include <map>
#include <memory>
#include <optional>

#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/tool_panel.h"
#include "levels/common/wash.h"
#include "levels/nailcare/leg/leg_figure.h"
#include "levels/nailcare/leg/leg_oil.h"
#include "levels/nailcare/leg/leg_soak.h"
#include "levels/nailcare/leg/nail_color_panel.h"
#include "levels/nailcare/leg/toenail_cutter.h"
#include "levels/nailcare/nail_camera.h"

namespace velmaris {

// Level 3: seven steps in a fixed order, on either leg. Switching legs abandons an unfinished one.
class LegSpaView final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<LegSpaView>(); }

  LegSpaView();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  // What the leg on show needs next. While it is Ready, its colour may still be changed.
  enum class Step { Oil, Soap, Shower, Towel, Soak, Cut, Polish, Ready, Finished };

  struct Leg {
    const LegLayout* layout;
    int colour = 0;
    bool isFinished = false;
  };

  void createBottomPanel();
  void route(const Touch& touch);
  void useTool(Sprite& slot, Vec2 point);
  // One move of a drag. The step that follows, if the move ends this one.
  std::optional<Step> work(Vec2 point);
  void applyColour(int colour);
  void checkView();
  void finishLeg();
  void switchLegs();
  void setLeg();
  void ResetTools();

  CarriedTool carried_{*this, 5};
  ToolProbe probe_{*this, "Sv_Bubble.png", 1.2F};
  ToolSound sound_{*this};
  Wash::Tools tools_{carried_, probe_, sound_};

  // From back to front
  Layer& character_ = addLayer(*this);
  LegFigure figure_{character_};
  LegOil oil_{*this, character_, tools_};
  ToenailCutter cutter_{character_, tools_};
  ToolPanel panel_{*this, {.pages = 3}};
  Sprite& switchButton_;
  Sprite& doneButton_;
  Wash wash_;
  RewardBurst reward_{*this, {.at = kWindowCentre}};
  LegSoak soak_{*this, character_, reward_};
  NailColorPanel colours_{*this, [this](int colour) { applyColour(colour); }};
  NailCamera camera_{*this, "Legspa.png", {&panel_.node(), &switchButton_, &doneButton_}};

  std::map<Step, Sprite*> slots_;
  Leg leg_{&kDefaultLeg};
  Leg otherLeg_{&kMirroredLeg};
  Step step_ = Step::Oil;
};

}  // namespace velmaris
