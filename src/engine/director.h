#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/dispatcher.h"
#include "engine/layer.h"
#include "engine/picture_cache.h"
#include "engine/random.h"

namespace velmaris {

class Assets;
class Audio;
class Device;
class Storage;

struct Services {
  Assets& assets;
  Graphics& graphics;
  Audio& audio;
  Storage& storage;
  Device& device;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// Runs one scene at a time. There is one director at a time, which director() gives.
class Director : Pinned {
 public:
  Director(const Services& services, std::uint64_t seed);
  ~Director();

  // One frame without its drawing: posted work, input, actions, schedules, a change of scene.
  void step();
  // Onto the current target.
  void draw();

  // Between frames the running scene is destroyed, and then the next is built.
  void replaceScene(SceneFactory next) { nextScene_ = std::move(next); }
  // The same at once, for the first scene.
  void runScene(const SceneFactory& build);
  [[nodiscard]] Scene* scene() const { return scene_.get(); }

  // Holds actions, schedules and particles still; touches and drawing go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // In the background there are no frames, and the time spent there is not caught up.
  void stopAnimation();
  void startAnimation();
  [[nodiscard]] bool isAnimating() const { return animating_; }
  // Asks whoever drives the frames to stop for good.
  void end() { ended_ = true; }
  [[nodiscard]] bool hasEnded() const { return ended_; }

  // From any thread; the work runs at the start of the next frame.
  void post(std::function<void()> work);
  void showMessage(const std::string& title, const std::string& text);
  void destroyAfterFrame(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

  Dispatcher& input() { return input_; }
  TaskList& actions() { return actions_; }
  TaskList& timers() { return timers_; }
  PictureCache& pictures() { return pictures_; }
  Random& random() { return random_; }
  [[nodiscard]] Assets& assets() const { return services_.assets; }
  [[nodiscard]] Graphics& graphics() const { return services_.graphics; }
  [[nodiscard]] Audio& audio() const { return services_.audio; }
  [[nodiscard]] Storage& storage() const { return services_.storage; }
  [[nodiscard]] Device& device() const { return services_.device; }

 private:
  void runPostedWork();
  void advance(double seconds);
  // Returns the seconds since it was last called.
  double restartClock();

  Services services_;
  Random random_;
  PictureCache pictures_;
  TaskList actions_;
  TaskList timers_;
  Dispatcher input_;
  std::unique_ptr<Scene> scene_;
  SceneFactory nextScene_;
  std::vector<std::unique_ptr<Node>> removed_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  double lastFrame_ = 0;
  bool paused_ = false;
  bool animating_ = true;
  bool ended_ = false;
};

Director& director();

}  // namespace velmaris
