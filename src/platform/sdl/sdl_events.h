#pragma once

#include <functional>
#include <set>

#include "engine/geometry.h"

union SDL_Event;

namespace velmaris {

class Director;
class SdlWindow;

// Turns the window's events into touches, keys and changes of the application's state.
class SdlEvents {
 public:
  struct Lifecycle {
    std::function<void()> minimised;
    std::function<void()> restored;
  };

  SdlEvents(const SdlWindow& window, Director& director, Lifecycle lifecycle);

  // Handles all that is waiting; in the background it first sleeps until there is something.
  void pump();

 private:
  void handle(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  void notePress(int key, bool isRepeat);
  void handleWindow(const SDL_Event& event);
  [[nodiscard]] Vec2 toDesign(int x, int y) const;

  const SdlWindow& window_;
  Director& director_;
  Lifecycle lifecycle_;
  std::set<int> pressedKeys_;
  int pressesSinceFocus_ = 0;
};

}  // namespace velmaris
