/*
 * Builds the window, graphics, audio and storage as one device, and answers for the clocks,
 * message boxes and web addresses itself. The members are made in the order the class declares
 * them: graphics needs the window and the assets, and audio needs the assets, so those two come
 * first and are destroyed after their users.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <fmt/core.h>

#include <chrono>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_handle.h"

namespace velmaris {

SdlPlatform::SdlPlatform(std::vector<std::filesystem::path> assetFolders,
                         std::filesystem::path dataFolder, SdlWindow::Mode mode)
    : assets_(std::move(assetFolders), complainOfAsset),
      window_(mode),
      graphics_(makeSdlGraphics(window_, assets_)),
      audio_(makeSdlAudio(assets_)),
      storage_(std::move(dataFolder)) {}

// Counts from an arbitrary start, so only the difference between two readings means anything.
double SdlPlatform::steadySeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SdlPlatform::epochMilliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void SdlPlatform::showMessage(const std::string& title, const std::string& text) {
  // If the box cannot be shown, the message still reaches the player on stderr.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                               window_.handle()) != 0) {
    fmt::print(stderr, "{}: {}\n", title, text);
  }
  // Presses on the window behind the box would all be played now, and might open it again.
  SDL_PumpEvents();
  // Flushing drops only what is already queued, so the pump above has to come first.
  SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
  SDL_FlushEvent(SDL_KEYDOWN);
}

void SdlPlatform::openAddress(const std::string& address) {
  if (!address.empty()) SDL_OpenURL(address.c_str());
}

std::vector<std::filesystem::path> assetFolders(const std::filesystem::path& replacements) {
  std::vector<std::filesystem::path> folders;
  if (!replacements.empty()) folders.push_back(replacements);
  // The path may be null, and then only the player's folder, if given, is returned.
  if (const Owned<char, SDL_free> program{SDL_GetBasePath()}) {
    folders.push_back(std::filesystem::path(program.get()) / ".." / "assets");
  }
  return folders;
}

void complainOfAsset(const std::string& name) {
  fmt::print(stderr, "velmaris: the asset \"{}\" is missing or damaged\n", name);
}

}  // namespace velmaris
