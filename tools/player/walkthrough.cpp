/*
 * Runs a level's stages in their listed order: all of them, those before a named one, or one
 * alone. Each goes through run(), which puts the stage's name in front of any Stuck.
 */
#include "player/walkthrough.h"

#include <algorithm>
#include <cstdlib>

namespace velmaris {
namespace {

// With VELMARIS_SHOTS naming a folder, each stage leaves a shot of its end there.
void run(Player& player, const Walkthrough::Stage& stage) {
  try {
    stage.play(player);
  } catch (const Stuck& stuck) {
    throw Stuck(stage.name + ": " + stuck.what());
  }
  if (const char* folder = std::getenv("VELMARIS_SHOTS")) {
    const auto file = std::filesystem::path(folder) / (player.screen() + "-" + stage.name + ".png");
    if (!player.game().shot(file)) throw Stuck("cannot write " + file.string());
  }
}

auto findStage(const std::vector<Walkthrough::Stage>& stages, const std::string& name) {
  const auto found = std::ranges::find(stages, name, &Walkthrough::Stage::name);
  if (found == stages.end()) throw Stuck("there is no stage " + name);
  return found;
}

}  // namespace

void Walkthrough::play(Player& player) const {
  for (const Stage& stage : stages) run(player, stage);
}

void Walkthrough::playUpTo(Player& player, const std::string& stage) const {
  // The named stage ends the range and is not played itself, so naming the first plays nothing.
  // The name is looked up before any stage runs, so an unknown one throws with the game untouched.
  std::for_each(stages.begin(), findStage(stages, stage),
                [&player](const Stage& earlier) { run(player, earlier); });
}

void Walkthrough::playStage(Player& player, const std::string& stage) const {
  run(player, *findStage(stages, stage));
}

}  // namespace velmaris
