#pragma once

#include "levels/common/carried_tool.h"
#include "levels/common/clock_timer.h"
#include "levels/common/level.h"
#include "levels/common/reward_burst.h"
#include "levels/common/tool_sound.h"
#include "levels/spa/face/face_coverage.h"
#include "levels/spa/face/spa_face.h"
#include "levels/spa/face/spa_hint.h"
#include "levels/spa/face/spa_shelf.h"

namespace velmaris {

class SpaPopup;
class SpaStep;

enum class CarryState {
  Idle,
  Carrying,
  Settling,  // the tool has left the finger but is not home yet
};

// What all the steps of the face spa work with.
struct SpaKit {
  explicit SpaKit(Level& owner) : level(owner) {}

  void cheer() const { reward.burstAt(kSpaFaceCentre); }

  Level& level;
  SpaShelf shelf{level};
  SpaFace face{level};
  SpaHint hint{level, -170};
  ToolProbe probe{level, "ClosePopupButton.png", 0.3F};
  FaceCoverage coverage{level};
  ToolSound sound{level};
  RewardBurst reward{level, {.at = kParking, .z = 200}};
  ClockTimer clock{level};

  CarryState carryState = CarryState::Idle;
  SpaStep* currentTool = nullptr;
  SpaPopup* popup = nullptr;  // from its opening until it begins to close
};

}  // namespace velmaris
