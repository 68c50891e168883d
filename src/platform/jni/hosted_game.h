#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/game_application.h"
#include "bridge/host_callbacks.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_platform.h"

namespace velmaris {

// The game as a host drives it, call by call, on one thread.
class HostedGame : Pinned {
 public:
  struct Settings {
    std::filesystem::path assets;
    std::filesystem::path data;
    SdlWindow::Mode mode = SdlWindow::Mode::OnScreen;
  };

  HostedGame(const Settings& settings, std::unique_ptr<Java> java, HostCallbacks& callbacks);

  // Only the first call counts; before it there are no frames and no input.
  void start();
  void frame();
  // In pixels from the top left of the frame.
  void touch(TouchPhase phase, Vec2 pixel);
  void releaseKey(Key key);
  void pause();
  void resume();

 private:
  [[nodiscard]] bool isPlaying() const;

  HostCallbacks& callbacks_;
  std::unique_ptr<Java> java_;
  SilentAnalytics analytics_;
  SdlPlatform platform_;
  GameApplication game_;
  SdlEvents events_;
  std::optional<HostCallbacks::Connection> connection_;  // from the start-up on
};

}  // namespace velmaris
