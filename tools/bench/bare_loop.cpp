/*
 * Draws a fixed load with plain SDL, to give the game's frame times something to be compared with
 * on the same machine. Both textures are made once, outside the timing, and each frame ends in
 * finishFrame().
 */
#include "bench/bare_loop.h"

#include <SDL.h>

#include "bench/timing.h"
#include "platform/sdl/sdl_handle.h"
#include "platform/sdl/sdl_window.h"

namespace velmaris {
namespace {

constexpr int kSpriteSide = 64;

Owned<SDL_Texture, SDL_DestroyTexture> translucent(SDL_Renderer* renderer, int width, int height) {
  Owned<SDL_Texture, SDL_DestroyTexture> texture(SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  // The alpha of 0xc0 is neither clear nor solid, so each copy has to be blended.
  const std::vector<Uint32> pixels(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xc0806040);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

void finishFrame(const SdlWindow& window) {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // SDL may queue its drawing, and reading back a single pixel forces the queue to be carried out.
  // It comes before present(), after which the buffer's contents are no longer certain.
  SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  window.present();
}

double timeBareLoop(const SdlWindow& window) {
  SDL_Renderer* renderer = window.renderer();
  const auto layer = translucent(renderer, 768, 1024);
  const auto sprite = translucent(renderer, kSpriteSide, kSpriteSide);
  std::vector<double> frames;
  for (int frame = 0; frame < 300; ++frame) {
    const Stopwatch watch;
    SDL_RenderClear(renderer);
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, layer.get(), nullptr, nullptr);
    for (int i = 0; i < 300; ++i) {
      // 704 and 960 are the window's sides less the sprite's 64, so each sprite stays wholly
      // inside.
      const SDL_Rect at{(i * 37 + frame) % 704, i * 101 % 960, kSpriteSide, kSpriteSide};
      SDL_RenderCopy(renderer, sprite.get(), nullptr, &at);
    }
    finishFrame(window);
    frames.push_back(watch.milliseconds());
  }
  return percentile(frames, 50);
}

}  // namespace velmaris
