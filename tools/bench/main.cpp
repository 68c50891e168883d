/*
 * Measures the game and prints the results: the first frame, the bare SDL loop, a row of frame
 * times for each level, memory, and the speed of a replay. One player lives through three laps,
 * the first of them timed frame by frame and the other two watched for memory. The script of the
 * first lap is then replayed in a new game that draws nothing.
 */
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <map>
#include <sstream>

#include "bench/bare_loop.h"
#include "bench/timing.h"
#include "engine/director.h"
#include "player/wedding.h"
#include "replay/script.h"

namespace velmaris {
namespace {

struct LevelTimes {
  // The frame that brings the level's screen up is kept here, apart from the samples below, which
  // it would distort.
  double toFirstFrame = 0;
  std::vector<double> work;
  std::vector<double> whole;
};

void drawFrame() {
  director().draw();
  finishFrame(offscreenWindow());
}

// Returns the script of the lap.
std::string timeEveryFrame(Player& player) {
  std::map<std::string, LevelTimes> times;
  player.game().setFrameRunner([&] {
    // The step may change the screen, so the name is taken before it; such a frame is charged to
    // the new screen.
    const std::string before = player.screen();
    const Stopwatch watch;
    director().step();
    const double work = watch.milliseconds();
    drawFrame();
    const double whole = watch.milliseconds();
    LevelTimes& level = times[player.screen()];
    if (player.screen() != before) {
      level.toFirstFrame = whole;
    } else {
      level.work.push_back(work);
      level.whole.push_back(whole);
    }
  });

  constexpr const char* kRow = "{:<20}{:>8}{:>12.3f}{:>12.1f}{:>12.1f}{:>12.0f}\n";
  fmt::print("\n{:<20}{:>8}{:>12}{:>12}{:>12}{:>12}\n", "milliseconds", "frames", "work p99",
             "frame p50", "frame p99", "first frame");
  playWholeWedding(player, [&](int number) {
    const LevelTimes& level = times[player.screen()];
    fmt::print(kRow, fmt::format("{:>2} {}", number, player.screen()), level.work.size(),
               percentile(level.work, 99), percentile(level.whole, 50), percentile(level.whole, 99),
               level.toFirstFrame);
  });
  // The runner above refers to the local times, so it has to be replaced before they go out of
  // scope.
  player.game().setFrameRunner([] { director().step(); });
  return player.script();
}

// Returns the kilobytes of heap that are held afterwards, on the map.
long playLapDrawingNowAndThen(Player& player) {
  player.game().setFrameRunner([frame = 0]() mutable {
    director().step();
    // Drawing one frame in ten keeps the lap short while the drawing code still takes part in the
    // measurement.
    if (++frame % 10 == 0) drawFrame();
  });
  player.reachMap();
  player.tap("common_Home.png");
  player.reachTitle();
  player.enterLevel(1);
  for (int level = 1; level <= 10; ++level) {
    if (level > 1) player.goToNextLevel();
    walkthroughOf(level).finish(player);
  }
  player.reachMap();
  // The trace and the script grow with every lap and would otherwise be counted as heap that the
  // game holds.
  player.dropHistory();
  const struct mallinfo2 heap = mallinfo2();
  // The sum takes in both ordinary blocks in use and those that were mapped separately.
  return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

void measureMemory(Player& player) {
  // The timed lap was the first, so whatever is loaded just once is already there, and growth in
  // the third lap points to memory that keeps piling up.
  const long second = playLapDrawingNowAndThen(player);
  const long third = playLapDrawingNowAndThen(player);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  fmt::print("\npeak memory over three laps: {} MB\n", usage.ru_maxrss / 1024);
  fmt::print("heap after the second lap: {} kB; growth in the third: {} kB\n", second,
             third - second);
}

void timeReplay(const std::string& commands) {
  std::istringstream script(commands);
  std::ostringstream trace;
  // The watch starts before the game is built, so its start counts too. A game of 600 seconds
  // replayed in 2000 milliseconds gives 300 times real time.
  const Stopwatch watch;
  HeadlessGame game({});
  playScript(game, script, trace);
  fmt::print("the whole game, {:.0f} s of it, replays at {:.0f} times real time\n", game.time(),
             game.time() * 1000 / watch.milliseconds());
}

void bench() {
  std::string script;
  {
    const Stopwatch sinceStart;
    Player player;
    drawFrame();
    fmt::print("start to first frame: {:.0f} ms\n", sinceStart.milliseconds());
    fmt::print("bare SDL loop, median frame: {:.1f} ms\n", timeBareLoop(offscreenWindow()));
    // Taken before measureMemory(), whose laps drop the player's history.
    script = timeEveryFrame(player);
    measureMemory(player);
  }
  timeReplay(script);
}

}  // namespace
}  // namespace velmaris

int main() {
  try {
    velmaris::bench();
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "velmaris-bench: {}\n", failure.what());
    return 1;
  }
}
