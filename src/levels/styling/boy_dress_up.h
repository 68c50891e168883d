#pragma once

#include <memory>

#include "engine/particles.h"
#include "levels/common/level.h"
#include "levels/common/portrait_camera.h"
#include "levels/common/rewarded_unlock.h"
#include "levels/styling/groom/outfit_panel.h"

namespace velmaris {

// Level 6: the groom's outfit, and a photo of him in it. The first pick is all that it asks for.
class BoyDressUp final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<BoyDressUp>(); }

  BoyDressUp();

  bool onTouchesBegan(const Touch& touch) override;

 private:
  void wear(int outfit);

  RewardedUnlock unlock_{*this};
  Sprite& cameraButton_;
  Sprite& groom_;
  Particles& sparkle_;
  OutfitPanel panel_;
  PortraitCamera camera_;
  bool hasPicked_ = false;
};

}  // namespace velmaris
