#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "replay/headless_game.h"

namespace velmaris {

// The player cannot go on: what it looks for is not on the screen, or never happens.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Someone at the game, who knows only what can be seen and heard.
//
// Points are a level's own, before any banner squeeze, so the same play works with and without a
// banner. A picture's name may end in * to stand for any that begins so.
class Player : Pinned {
 public:
  using Condition = std::function<bool()>;

  explicit Player(const HeadlessGame::Options& options = {}) : game_(options), options_(options) {}

  HeadlessGame& game() { return game_; }

  // Looking. A sprite counts as seen unless its opacity is 0.
  [[nodiscard]] std::vector<SeenSprite> findAll(std::string_view picture) const;  // back to front
  [[nodiscard]] bool sees(std::string_view picture) const { return !findAll(picture).empty(); }
  [[nodiscard]] SeenSprite find(std::string_view picture) const;  // the frontmost, or Stuck
  [[nodiscard]] Vec2 where(std::string_view picture) const { return find(picture).box.centre(); }

  // Listening, since the launch or the last forget(). Lines read "sound drop1.mp3", "java QuitGame
  // 0".
  [[nodiscard]] std::vector<std::string> lines(std::string_view kind = {}) const;
  [[nodiscard]] int count(std::string_view line) const;
  [[nodiscard]] int heard(const std::string& sound) const { return count("sound " + sound); }
  [[nodiscard]] int logged(const std::string& event) const { return count("event " + event); }
  [[nodiscard]] int praises() const;
  [[nodiscard]] std::vector<std::string> loops() const;  // sounds that are looping now
  void forget() { remembersFrom_ = game_.trace().size(); }

  // Touching. Each down, move and up takes a frame.
  void down(Vec2 point);
  void move(Vec2 point);
  void up();
  void tap(Vec2 point);
  void tap(std::string_view picture) { tap(where(picture)); }
  // Moves the finger, which is down, in a straight line.
  void glide(Vec2 to, float unitsPerFrame = 20);
  void drag(Vec2 from, Vec2 to);
  // Zigzags the finger, which is down, over the area. False if `done` never came true.
  bool scrub(Rect area, const Condition& done, int passes = 4);
  // Trembles on the spot, one move a frame. False if `done` never came true.
  bool rub(Vec2 point, const Condition& done, int moves = 400);
  // Comes true once the sound has been heard again from now on.
  [[nodiscard]] Condition hearing(const std::string& sound) const;

  void wait(double seconds);
  void waitUntil(const Condition& done, std::string_view what, double patience = 20);
  void waitFor(std::string_view picture);
  void back();
  void background();
  void foreground();
  void relaunch();

  // Finding the way
  void reachTitle();  // from the launch, until it takes touches
  void reachMap();    // from anywhere, until it takes touches
  // From anywhere. Returns in the frame in which the level is built, with all before it forgotten.
  void enterLevel(int level);
  void pressHome();      // opens the gear if need be, then the exit popup
  void goToNextLevel();  // by the next button; returns as enterLevel does
  // If the watch-ad popup is up: watches the video and waits for its reward.
  bool watchVideoIfOffered();
  [[nodiscard]] std::string screen() const { return game_.screen(); }

  // All that was done since the launch, for the replay tool.
  [[nodiscard]] std::string script() const;
  // Frees the script and the trace, so that memory can be measured without them.
  void dropHistory();

 private:
  [[nodiscard]] float squeeze() const;
  void touch(TouchPhase phase, std::string_view command);
  void note(const std::string& command);
  void awaitLevel();

  HeadlessGame game_;
  HeadlessGame::Options options_;
  Vec2 finger_;
  std::size_t remembersFrom_ = 0;
  std::string script_;
  int framesWaited_ = 0;  // not yet in the script
};

}  // namespace velmaris
