#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/graphics.h"
#include "engine/storage.h"
#include "platform/sdl/sdl_window.h"

namespace velmaris {

// Everything that the engine needs of a real machine. Throws as SdlWindow does.
class SdlPlatform final : public Device {
 public:
  SdlPlatform(std::vector<std::filesystem::path> assetFolders, std::filesystem::path dataFolder,
              SdlWindow::Mode mode = SdlWindow::Mode::OnScreen);

  Services services() { return {assets_, *graphics_, *audio_, storage_, *this}; }
  [[nodiscard]] const SdlWindow& window() const { return window_; }

  [[nodiscard]] double steadySeconds() const override;
  [[nodiscard]] std::int64_t epochMilliseconds() const override;
  void showMessage(const std::string& title, const std::string& text) override;
  void openAddress(const std::string& address) override;

 private:
  Assets assets_;
  SdlWindow window_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Audio> audio_;
  Storage storage_;
};

// The built assets, which lie beside the running program's folder, behind the player's own if any.
std::vector<std::filesystem::path> assetFolders(const std::filesystem::path& replacements);

// Names the asset on stderr.
void complainOfAsset(const std::string& name);

}  // namespace velmaris
