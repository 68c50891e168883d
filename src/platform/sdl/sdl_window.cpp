#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/geometry.h"
#include "platform/sdl/sdl_handle.h"

namespace velmaris {
namespace {

constexpr float kShareOfScreen = 0.92F;  // leaves room for the title bar

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Without a session folder the Wayland library cannot connect, and it says so on stderr itself.
// Then it is left out, so that a player without a display reads only our one line. A driver that
// the player names in SDL_VIDEODRIVER still wins.
void leaveOutUnreachableWayland() {
  if (SDL_getenv("WAYLAND_DISPLAY") != nullptr || SDL_getenv("XDG_RUNTIME_DIR") != nullptr) return;
  std::string others;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (driver != "wayland") others += (others.empty() ? "" : ",") + driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

class Video : Pinned {
 public:
  explicit Video(SdlWindow::Mode mode) {
    if (mode == SdlWindow::Mode::Offscreen) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
      leaveOutUnreachableWayland();
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The drawing surface that the game asks for: 8 bits a channel, alpha included, a 24-bit depth and
// an 8-bit stencil buffer, no multisampling. Set before the window, whose context takes them.
void askForSurface() {
  for (const auto& [attribute, value] : {std::pair{SDL_GL_RED_SIZE, 8},
                                         {SDL_GL_GREEN_SIZE, 8},
                                         {SDL_GL_BLUE_SIZE, 8},
                                         {SDL_GL_ALPHA_SIZE, 8},
                                         {SDL_GL_DEPTH_SIZE, 24},
                                         {SDL_GL_STENCIL_SIZE, 8},
                                         {SDL_GL_MULTISAMPLEBUFFERS, 0},
                                         {SDL_GL_MULTISAMPLESAMPLES, 0}}) {
    SDL_GL_SetAttribute(attribute, value);
  }
}

// SDL falls back to these drivers without a word when there is no display.
bool isUnseen() {
  const std::string driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

float scaleThatFits() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
  return std::min({1.0F, kShareOfScreen * static_cast<float>(screen.w) / kWindow.width,
                   kShareOfScreen * static_cast<float>(screen.h) / kWindow.height});
}

}  // namespace

struct SdlWindow::Parts {
  explicit Parts(Mode mode) : video(mode) {}

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

SdlWindow::SdlWindow(Mode mode) : parts_(std::make_unique<Parts>(mode)) {
  const bool onScreen = mode == Mode::OnScreen;
  if (onScreen && isUnseen()) throw std::runtime_error("there is no display to open a window on");

  const float scale = onScreen ? scaleThatFits() : 1;
  const int quarter = static_cast<int>(kWindow.height * scale / 4);
  askForSurface();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  parts_->window.reset(SDL_CreateWindow("Velmaris", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        3 * quarter, 4 * quarter, flags));
  if (!parts_->window) fail("cannot open a window");
  parts_->renderer.reset(SDL_CreateRenderer(handle(), -1, SDL_RENDERER_TARGETTEXTURE));
  if (!parts_->renderer) fail("cannot draw in the window");
}

SdlWindow::~SdlWindow() = default;

SDL_Window* SdlWindow::handle() const { return parts_->window.get(); }

SDL_Renderer* SdlWindow::renderer() const { return parts_->renderer.get(); }

void SdlWindow::present() const { SDL_RenderPresent(renderer()); }

}  // namespace velmaris
