#pragma once

#include <memory>
#include <string>

#include "engine/layer.h"
#include "shell/setting_panel.h"
#include "shell/top_band.h"
#include "shell/touch_lock.h"

namespace velmaris {

// What every level has: its name in the analytics, the banner squeeze, a background, the settings
// overlay and a touch lock. A level builds its pieces on top and routes touches to them.
class Level : public Layer {
 public:
  struct Setup {
    const char* screenName;
    const char* background;
    int overlayZ;
    float introLock = 0;
  };

  static constexpr float kHighestDrag = 950;

  ~Level() override;

  [[nodiscard]] SettingPanel& overlay() const { return overlay_; }
  TouchLock& lock() { return lock_; }
  void praise() const { overlay_.play_vocal(); }
  // Counts towards the rate prompt, shows the next button and logs the end. Once in a visit.
  void complete();

  // The touch in the level's own space.
  [[nodiscard]] Vec2 pointOf(const Touch& touch) const { return toLocal(touch.location); }
  // The same, kept low enough for a carried tool to stay in view.
  [[nodiscard]] Vec2 dragPointOf(const Touch& touch) const;

 protected:
  explicit Level(const Setup& setup);

 private:
  std::string screenName_;
  SettingPanel& overlay_;
  TouchLock lock_{*this};
  bool completed_ = false;
};

// The body of every level's createScene().
template <class View>
std::unique_ptr<Scene> levelSceneOf() {
  auto scene = std::make_unique<Scene>();
  addTopBand(scene->add<View>({}));
  return scene;
}

}  // namespace velmaris
