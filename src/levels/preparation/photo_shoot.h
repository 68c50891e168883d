#pragma once

#include <memory>

#include "levels/common/level.h"
#include "levels/common/portrait_camera.h"

namespace velmaris {

// Level 10: the couple and the venue as the earlier levels left them, and a camera. It has no goal.
class PhotoShoot final : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return levelSceneOf<PhotoShoot>(); }

  PhotoShoot();

  bool onTouchesBegan(const Touch& touch) override;

 private:
  // Returns the camera's button.
  Sprite& setTheScene();

  PortraitCamera camera_;
};

}  // namespace velmaris
