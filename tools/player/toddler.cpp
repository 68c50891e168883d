/*
 * Plays a level with random touches and then checks that it can still be finished. surviveToddler
 * starts a fresh game and hands it to visitLevel, which plays the stages before the chosen one,
 * lets the toddler act for a span of game time, then finishes the level and goes back to the map.
 * The toddler's choices come from one generator seeded by the visit. A Stuck on the way is thrown
 * again with the visit's numbers and the path of the saved script.
 */
#include "player/toddler.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bridge/tolbrisk.h"
#include "engine/random.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace velmaris {
namespace {

class Toddler {
 public:
  Toddler(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  // One roll from 0 to 99 picks the deed: 45 of them press, 30 drag, 17 wait, 3 visit the
  // background, 2 earn a reward and 3 go back. While the exit popup's no button shows, rolls below
  // 60 tap that instead.
  void act() {
    const int whim = below(100);
    if (player_.sees("exit_no.png") && whim < 60) {
      player_.tap("exit_no.png");
    } else if (whim < 45) {
      if (press()) player_.up();
    } else if (whim < 75) {
      if (press()) dragWildly();
    } else if (whim < 92) {
      player_.wait(random_.between(0, whim < 88 ? 0.6F : 3));
    } else if (whim < 95) {
      visitBackground();
    } else if (whim < 97) {
      Tolbrisk::reportUserEarnedReward();
    } else {
      player_.back();
    }
  }

 private:
  int below(std::size_t limit) { return static_cast<int>(random_.next() % limit); }

  // A sprite may hang over the window's edge; the clamp keeps the point inside.
  Vec2 within(Rect box) {
    return {std::clamp(random_.between(box.left(), box.right()), 0.0F, kWindow.width),
            std::clamp(random_.between(box.bottom(), box.top()), 0.0F, kWindow.height)};
  }

  Vec2 somethingSeen() {
    const std::vector<SeenSprite> seen = player_.findAll("*");
    return within(seen.at(static_cast<std::size_t>(below(seen.size()))).box);
  }

  // Returns false, with the finger still up, if the point is within 150 units of the centre of a
  // button that leads out of the level. The caller may drag or lift only after true.
  bool press() {
    const Vec2 point = somethingSeen();
    for (const char* wayOut : {"next.png", "exit_yes.png"}) {
      if (player_.sees(wayOut) && distance(player_.where(wayOut), point) < 150) return false;
    }
    player_.down(point);
    return true;
  }

  void dragWildly() {
    for (int legs = 1 + below(6); legs > 0; --legs) {
      const Vec2 target = somethingSeen();
      player_.glide(target, random_.between(15, 300));
      // The condition never comes true, so the finger trembles for the full number of moves, 0 to
      // 59.
      if (below(3) == 0)
        player_.rub(
            target, [] { return false; }, below(60));
      if (below(40) == 0) visitBackground();
    }
    player_.up();
  }

  void visitBackground() {
    player_.background();
    player_.wait(random_.between(0, 1));
    player_.foreground();
  }

  Player& player_;
  Random random_;
};

// While it lives, a sanitizer's report is followed by the script that led to it.
class ScriptOnCrash : Pinned {
 public:
  explicit ScriptOnCrash(const Player& player) {
    watched = &player;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback([] {
      if (watched != nullptr) fmt::print(stderr, "{}", watched->script());
    });
#endif
  }
  ~ScriptOnCrash() { watched = nullptr; }

 private:
  // Static, because the death callback is a plain function without captures and has no other way
  // to reach the player.
  static inline const Player* watched = nullptr;
};

void visitLevel(Player& player, const Walkthrough& walkthrough, const ToddlerVisit& visit) {
  player.enterLevel(visit.level);
  // The cap lets a stage number past the last mean that all stages are played first.
  for (std::size_t i = 0; i < std::min(visit.stage, walkthrough.stages.size()); ++i) {
    walkthrough.stages[i].play(player);
  }
  playLikeAToddler(player, visit.seed, visit.seconds);
  walkthrough.finish(player);
  player.reachMap();
  if (!player.loops().empty()) throw Stuck(player.loops().front() + " goes on after the level");
  if (const auto missing = player.lines("missing"); !missing.empty()) throw Stuck(missing.front());
}

}  // namespace

void playLikeAToddler(Player& player, std::uint64_t seed, double seconds) {
  Toddler toddler(player, seed);
  // The clock is read between deeds, so the last one may run past the end.
  for (const double end = player.game().time() + seconds; player.game().time() < end;)
    toddler.act();
  if (player.sees("exit_no.png")) player.tap("exit_no.png");
  player.wait(0.5);
  if (player.sees("Watch_close_button.png")) player.tap("Watch_close_button.png");
  player.wait(0.5);
}

std::int64_t surviveToddler(const Walkthrough& walkthrough, const ToddlerVisit& visit) {
  Player player({.seed = visit.seed, .demoAds = visit.seed % 2 == 1});
  // Declared after the player, so it is destroyed first and its pointer never outlives the game.
  const ScriptOnCrash watch(player);
  try {
    visitLevel(player, walkthrough, visit);
  } catch (const Stuck& stuck) {
    const auto file = std::filesystem::temp_directory_path() /
                      fmt::format("velmaris-{}-{}-{}.replay", visit.level, visit.stage, visit.seed);
    std::ofstream(file) << player.script();
    throw Stuck(fmt::format("level {}, stage {}, seed {}: {}\nThe replay script is in {}",
                            visit.level, visit.stage, visit.seed, stuck.what(), file.string()));
  }
  return std::llround(player.game().time() * HeadlessGame::kFramesPerSecond);
}

}  // namespace velmaris
