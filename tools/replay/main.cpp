/*
 * Reads the command line, opens the script or takes standard input, and plays it against a new
 * headless game, with output going to standard output. Failures end up on standard error as one
 * message, with status 2 for a bad script or command line and 1 for anything else.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "replay/headless_game.h"
#include "replay/script.h"

namespace {

constexpr const char* kCommands =
    "One command a line, # for comments; coordinates are 768 x 1024 with y up:\n"
    "  wait SECONDS | down X Y | move X Y | up | back | background | foreground | "
    "shot FILE.png | dump";

int fail(const std::exception& failure, int status) {
  fmt::print(stderr, "velmaris-replay: {}\n", failure.what());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using velmaris::HeadlessGame;
  try {
    HeadlessGame::Options options;
    std::string script;
    CLI::App line("Plays a script against the whole game, without a display or a sound card.");
    line.footer(kCommands);
    line.add_option("--data", options.data, "The writable folder (default: a temporary one)")
        ->option_text("DIR");
    line.add_option("--assets", options.assets, "Files here win over the built ones")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    line.add_option("--seed", options.seed, "Of the game's random numbers")->option_text("N");
    line.add_flag("--demo-ads", options.demoAds, "Pretend to have a banner and rewarded videos");
    line.add_option("SCRIPT", script, "- reads standard input")->required();
    try {
      line.parse(argc, argv);
    } catch (const CLI::Success& help) {
      return line.exit(help);
    }

    std::ifstream file;
    if (script != "-") {
      file.open(script);
      // Opening a directory can succeed on some systems, so it is ruled out separately. This
      // happens before the game starts.
      if (!file || std::filesystem::is_directory(script)) {
        throw velmaris::BadScript("cannot read " + script);
      }
    }
    HeadlessGame game(options);
    // The file stays closed only when the script is "-".
    playScript(game, file.is_open() ? file : std::cin, std::cout);
    return 0;
  } catch (const velmaris::BadScript& failure) {
    return fail(failure, 2);
  } catch (const CLI::ParseError& failure) {
    return fail(failure, 2);
  } catch (const std::exception& failure) {
    return fail(failure, 1);
  }
}
