/*
 * Runs a manicure as a chain of steps held in step_, with helpers that share one carried tool, one
 * probe and one sound through tools_. Members are initialised in the order they are declared, and
 * that order decides both which member may refer to which and what is drawn over what.
 */
#pragma once

#include <map>
#include <memory>

#include "levels/common/clock_timer.h"
#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/tool_panel.h"
#include "levels/common/wash.h"
#include "levels/nailcare/hand/hand_cutter.h"
#include "levels/nailcare/hand/hands.h"
#include "levels/nailcare/hand/polish_panel.h"
#include "levels/nailcare/nail_camera.h"

namespace velmaris {

// Level 4, the manicure: six steps in a strict order, each with a tool of its own.
class HandSpaView final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<HandSpaView>(); }

  HandSpaView();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  enum class Step { Soap, Shower, Towel, Cut, Soak, Polish };

  // Called from the initialiser of bowl_, when only carried_, probe_, sound_ and tools_ have been
  // built, so it must not touch a member declared after bowl_.
  Sprite& createPillowAndBowl();
  void CreatePanel();
  void useTool(Sprite& slot, Vec2 point);
  void begin(Step step);
  void finishWashing(Step next);
  void finishCutting();
  void soak();
  void WaterComplete();
  void SetNail(int colour);

  CarriedTool carried_{*this, 1};
  ToolProbe probe_{*this, "Sv_Bubble.png", 2};
  ToolSound sound_{*this};
  Wash::Tools tools_{carried_, probe_, sound_};

  // From here on in the order of drawing.
  Sprite& bowl_ = createPillowAndBowl();
  Hands hands_{*this};
  ToolPanel panel_;
  Wash wash_;
  HandCutter cutter_{*this, tools_, [this] { finishCutting(); }};
  Sprite& water_;
  HandPolishPanel polishes_;
  ClockTimer clock_{*this, {773, -127}};
  RewardBurst reward_{*this, {.at = kWindowCentre, .z = 100}};
  // Needs nodes from panel_ and polishes_, so both have to be declared above it.
  NailCamera camera_{*this, "handspa.png", {&panel_.node(), &polishes_.node()}};

  std::map<Step, Sprite*> slots_;
  Sprite* soapBar_ = nullptr;
  Step step_ = Step::Soap;
  bool polishApplied_ = false;
};

}  // namespace velmaris
