#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include "engine/director.h"
#include "platform/sdl/sdl_window.h"

namespace velmaris {
namespace {

bool belongsToShortcut(const SDL_Keysym& key) {
  const bool isModifier = key.scancode >= SDL_SCANCODE_LCTRL && key.scancode <= SDL_SCANCODE_RGUI;
  return isModifier || (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
}

}  // namespace

SdlEvents::SdlEvents(const SdlWindow& window, Director& director, Lifecycle lifecycle)
    : window_(window), director_(director), lifecycle_(std::move(lifecycle)) {}

void SdlEvents::pump() {
  if (!director_.isAnimating()) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
}

// SDL reports the first finger on a touch screen as the mouse.
void SdlEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      director_.end();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        director_.input().touch(down ? TouchPhase::Began : TouchPhase::Ended,
                                toDesign(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      director_.input().touch(TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event);
      break;
    default:
      break;
  }
}

// Any key ends the first screen, so only a plain press and release inside this window counts.
void SdlEvents::handleKey(const SDL_Event& event) {
  const SDL_Keysym& key = event.key.keysym;
  if (belongsToShortcut(key)) {
    pressedKeys_.clear();
  } else if (event.type == SDL_KEYDOWN) {
    notePress(key.scancode, event.key.repeat != 0);
  } else if (pressedKeys_.erase(key.scancode) > 0 && SDL_GetKeyboardFocus() == window_.handle()) {
    const bool isBack = key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK;
    director_.input().releaseKey(isBack ? Key::Back : Key::Other);
  }
}

// A key that was already down when the focus came, such as the Return that started the game, looks
// like a new press when it first repeats. So the first key counts only if it does not go on
// repeating.
void SdlEvents::notePress(int key, bool isRepeat) {
  if (!isRepeat) {
    pressedKeys_.insert(key);
    ++pressesSinceFocus_;
  } else if (pressesSinceFocus_ <= 1) {
    pressedKeys_.erase(key);
  }
}

void SdlEvents::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      director_.input().cancelTouch();
      pressedKeys_.clear();
      pressesSinceFocus_ = 0;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (director_.isAnimating()) lifecycle_.minimised();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (!director_.isAnimating()) lifecycle_.restored();
      break;
    default:
      break;
  }
}

Vec2 SdlEvents::toDesign(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.handle(), &width, &height);
  return {kWindow.width * static_cast<float>(x) / static_cast<float>(width),
          kWindow.height * static_cast<float>(height - y) / static_cast<float>(height)};
}

}  // namespace velmaris
