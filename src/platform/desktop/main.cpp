/*
 * Runs the game on a desktop: reads the options, builds the platform, the host and the game on top
 * of each other, and then steps and draws frames until the director has ended. Standard exceptions
 * that get as far as main() become one line on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game_application.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/user_folders.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_platform.h"

namespace velmaris {
namespace {

// Whole nanoseconds: 16,666,666 to a frame.
constexpr std::chrono::nanoseconds kFrameInterval{1'000'000'000 / 60};

struct Options {
  std::filesystem::path data;
  std::filesystem::path assets;
  bool demoAds = false;
};

DesktopHost::Settings hostSettings(const Options& options) {
  // With the data folder "demo", the gallery is "demo/gallery", so nothing goes to the user's own
  // folders.
  if (!options.data.empty()) return {options.data, options.data / "gallery", options.demoAds};
  return {userDataFolder() / "velmaris", userPicturesFolder() / "Velmaris", options.demoAds};
}

void play(const Options& options) {
  const DesktopHost::Settings settings = hostSettings(options);
  // Gets the same data folder as the host, which looks there for the photos to copy.
  SdlPlatform platform(assetFolders(options.assets), settings.dataFolder);
  DesktopHost host(settings);
  SilentAnalytics analytics;
  GameApplication game(platform.services(), host, analytics, std::random_device()());
  SdlEvents events(platform.window(), director(),
                   {[&game] { game.enterBackground(); }, [&game] { game.enterForeground(); }});
  game.start();

  auto nextFrame = std::chrono::steady_clock::now();
  while (!director().hasEnded()) {
    events.pump();
    if (!director().isAnimating()) continue;
    // Comes before the step, so that a reward now due is reported before the frame moves on.
    host.update();
    director().step();
    director().draw();
    platform.window().present();
    // A late frame moves the schedule instead of leaving a debt: after one of 40 ms the next
    // starts at once, and those after it keep the normal interval.
    nextFrame = std::max(nextFrame + kFrameInterval, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

}  // namespace
}  // namespace velmaris

int main(int argc, char** argv) {
  try {
    velmaris::Options options;
    CLI::App line("Velmaris, a wedding makeover game. The mouse is the finger; Escape goes back.");
    line.add_option("--data", options.data, "The folder for preferences and photos")
        ->option_text("DIR");
    line.add_option("--assets", options.assets, "Files here win over the built ones")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    line.add_flag("--demo-ads", options.demoAds, "Pretend to have a banner and rewarded videos");
    // The help request arrives as a CLI::Success and exits with 0. Bad options throw other types,
    // which pass on to the outer handler.
    try {
      line.parse(argc, argv);
    } catch (const CLI::Success& help) {
      return line.exit(help);
    }
    velmaris::play(options);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velmaris: {}\n", failure.what());
    return 1;
  }
}
