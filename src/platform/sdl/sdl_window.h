#pragma once

#include <memory>

#include "engine/pinned.h"

struct SDL_Renderer;
struct SDL_Window;

namespace velmaris {

// The window and its renderer. Throws std::runtime_error, with one line for the player, when
// there cannot be one.
class SdlWindow : Pinned {
 public:
  enum class Mode { OnScreen, Offscreen };

  explicit SdlWindow(Mode mode);
  ~SdlWindow();

  [[nodiscard]] SDL_Window* handle() const;
  [[nodiscard]] SDL_Renderer* renderer() const;
  void present() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace velmaris
