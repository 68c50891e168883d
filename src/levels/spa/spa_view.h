#pragma once

#include <memory>
#include <vector>

#include "levels/common/level.h"
#include "levels/spa/face/face_painting.h"
#include "levels/spa/face/spa_step.h"

namespace velmaris {

// Level 2, the face spa. Its steps come in a fixed order: each makes the next one usable.
class SpaView final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<SpaView>(); }

  SpaView();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

 private:
  template <class Step, class... Arguments>
  Step& addStep(Arguments&&... arguments);
  void CheckViewComplete() { complete(); }

  SpaKit kit_{*this};
  FacePainting painting_{kit_};
  std::vector<std::unique_ptr<SpaStep>> steps_;
};

}  // namespace velmaris
