#pragma once

#include <memory>

#include "engine/layer.h"

namespace velmaris {

class Label;
class ProgressBar;
class Sprite;

// The studio's screen. It counts to 100, slowly until an interstitial is ready.
class LodingScreen_PortraitZentorva final : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return sceneOf<LodingScreen_PortraitZentorva>(); }

  LodingScreen_PortraitZentorva();

  void onKeyReleased(Key key) override;

 private:
  void startCounting();
  void AdLoad();
  void progress_done();
  void finish();

  ProgressBar* bar_ = nullptr;
  Label* percent_ = nullptr;
  Label* percentSign_ = nullptr;
  Sprite* spinner_ = nullptr;
  Timer counter_;
  Timer adPoll_;
  int count_ = 0;
};

}  // namespace velmaris
