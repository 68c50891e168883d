#pragma once

#include <memory>

#include "engine/layer.h"
#include "shell/promotions.h"

namespace velmaris {

// The three seconds between one level and the next.
class LoadingScreen final : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LoadingScreen>(); }

  LoadingScreen();

  bool onTouchesBegan(const Touch& touch) override;

 private:
  void addPictures();
  void ChackAd();

  VideoButton* video_ = nullptr;
  MoreGamesButton* moreGames_ = nullptr;
  bool halfway_ = false;
};

}  // namespace velmaris
