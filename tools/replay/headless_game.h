#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/pinned.h"
#include "replay/temporary_folder.h"

namespace velmaris {

class RecordingAudio;
class SdlWindow;

// One for the whole process, because starting the GL driver takes longer than playing a level.
const SdlWindow& offscreenWindow();

// Something that the game did: {"sound", "drop1.mp3"}, {"java", "QuitGame", "0"}.
struct TraceLine {
  double time = 0;
  std::vector<std::string> fields;
};

struct SeenSprite {
  std::string picture;
  Rect box;  // in the window
  int opacity = 0;
};

// The whole game without a display or a sound card, on a clock that ticks once a frame.
class HeadlessGame : Pinned {
 public:
  static constexpr int kFramesPerSecond = 60;

  struct Options {
    std::filesystem::path data{};  // empty: a temporary folder, removed afterwards
    std::filesystem::path assets{};
    std::uint64_t seed = 1;
    bool demoAds = false;
  };

  explicit HeadlessGame(Options options);
  ~HeadlessGame();

  void frame();
  void wait(double seconds);
  // These two take a frame.
  void touch(TouchPhase phase, Vec2 point);
  void back();
  void background();
  void foreground();
  // Ends the game and starts it again on the same folder, with an empty trace.
  void relaunch();

  [[nodiscard]] bool shot(const std::filesystem::path& file);
  // Back to front: what is visible, has an area and meets the window.
  [[nodiscard]] std::vector<SeenSprite> dump() const;
  [[nodiscard]] const std::vector<TraceLine>& trace() const;
  void dropTrace();
  [[nodiscard]] const std::string& screen() const;  // as the analytics know it
  [[nodiscard]] double time() const;
  [[nodiscard]] bool hasEnded() const;
  [[nodiscard]] const RecordingAudio& audio() const;
  [[nodiscard]] const std::filesystem::path& dataFolder() const { return options_.data; }

  // Gives the ad SDK's query this answer from now on.
  void answer(const std::string& method, const std::string& text);
  // Replaces the bare step of every frame, to measure or to draw it.
  void setFrameRunner(std::function<void()> runner) { runFrame_ = std::move(runner); }

 private:
  class Launch;

  Options options_;
  std::optional<TemporaryFolder> temporary_;
  std::unique_ptr<Launch> launch_;
  std::function<void()> runFrame_;
};

}  // namespace velmaris
