#pragma once

#include "engine/audio.h"
#include "engine/layer.h"
#include "shell/touch_lock.h"

namespace velmaris {

class Particles;
class Sprite;

// Lies over every level: the gear with its home and sound buttons, the next button, the praise.
// It never keeps a touch from the level.
class SettingPanel final : public Layer {
 public:
  SettingPanel();

  // One of five spoken praises, in place of the one before.
  void play_vocal();
  // The next button, confetti and a fanfare.
  void ViewComplete();
  // Fans the home and sound buttons out of the gear, unless they are out.
  void OpenSettingPanel();
  void setNextButtonVisible(bool visible);

  bool onTouchesBegan(const Touch& touch) override;

 private:
  [[nodiscard]] bool isOpen() const;
  void CloseSettingPanel();
  void HighLightButton();
  bool press(Sprite& button, const Touch& touch);
  void pressGear();
  void pressHome();
  void pressSound();

  TouchLock lock_{*this};
  Sprite& gear_;
  Sprite& home_;
  Sprite& sound_;
  Particles& confetti_;
  Sprite& next_;
  EffectId praise_ = EffectId::None;
};

}  // namespace velmaris
