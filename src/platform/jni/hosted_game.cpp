#include "platform/jni/hosted_game.h"

#include <cmath>
#include <random>

namespace velmaris {

HostedGame::HostedGame(const Settings& settings, std::unique_ptr<Java> java,
                       HostCallbacks& callbacks)
    : callbacks_(callbacks),
      java_(std::move(java)),
      platform_({settings.assets}, settings.data, settings.mode),
      game_(platform_.services(), *java_, analytics_, std::random_device()()),
      // The host, and not the window, says when the game is in the background.
      events_(platform_.window(), director(), {.minimised = [] {}, .restored = [] {}}) {}

void HostedGame::start() {
  if (connection_) return;
  game_.start();
  connection_.emplace(callbacks_);
}

void HostedGame::frame() {
  if (!isPlaying()) return;
  events_.pump();
  director().step();
  director().draw();
  platform_.window().present();
}

void HostedGame::touch(TouchPhase phase, Vec2 pixel) {
  if (!isPlaying() || !std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return;
  const Size frame = director().graphics().frameSize();
  director().input().touch(phase, {kWindow.width * pixel.x / frame.width,
                                   kWindow.height * (1 - pixel.y / frame.height)});
}

void HostedGame::releaseKey(Key key) {
  if (isPlaying()) director().input().releaseKey(key);
}

void HostedGame::pause() { game_.enterBackground(); }

// An activity is also resumed when it first appears, which is no return from the background.
void HostedGame::resume() {
  if (!director().isAnimating()) game_.enterForeground();
}

bool HostedGame::isPlaying() const {
  return connection_ && director().isAnimating() && !director().hasEnded();
}

}  // namespace velmaris
