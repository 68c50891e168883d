/*
 * Acts as a person at a headless game: it touches, waits, looks and listens. Each touch or key is
 * noted in a script before it reaches the game, and the frames waited in between are gathered into
 * a single wait line, so script() can repeat the run. Sprites come from the game's dump, and lines
 * from its trace after the last point forgotten. Points are given as if no banner squeezed the
 * screen, and are converted on the way in and out.
 */
#include "player/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/director.h"
#include "replay/recorders.h"

namespace velmaris {
namespace {

constexpr double kFrame = 1.0 / HeadlessGame::kFramesPerSecond;
constexpr float kScrubRow = 22;

// A star counts only at the end: dv_lips_use_* matches dv_lips_use_3.png.
bool matches(std::string_view name, std::string_view pattern) {
  if (!pattern.ends_with('*')) return name == pattern;
  pattern.remove_suffix(1);
  return name.starts_with(pattern);
}

// Whether the fields, joined by spaces, are the text.
bool reads(const TraceLine& line, std::string_view text) {
  for (const std::string& field : line.fields) {
    if (!text.starts_with(field)) return false;
    // Removes the field and the space after it. The last field has no space behind it, so the
    // minimum keeps the cut within the text.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
  }
  return text.empty();
}

}  // namespace

// The screen's one layer is what a banner squeezes.
float Player::squeeze() const { return director().scene()->children().front()->scale().y; }

std::vector<SeenSprite> Player::findAll(std::string_view picture) const {
  std::vector<SeenSprite> found = game_.dump();
  std::erase_if(found, [picture](const SeenSprite& sprite) {
    return sprite.opacity == 0 || !matches(sprite.picture, picture);
  });
  for (SeenSprite& sprite : found) {
    // Undoes the squeeze, so that positions stay the same with or without a banner. At a scale of
    // 0.9375, a y of 480 becomes 512.
    sprite.box.origin.y /= squeeze();
    sprite.box.size.height /= squeeze();
  }
  return found;
}

SeenSprite Player::find(std::string_view picture) const {
  const std::vector<SeenSprite> found = findAll(picture);
  if (found.empty()) throw Stuck(fmt::format("{} is not on the screen", picture));
  // Of several matches, the last in the dump is taken.
  return found.back();
}

std::vector<std::string> Player::lines(std::string_view kind) const {
  std::vector<std::string> found;
  for (const TraceLine& line : std::span(game_.trace()).subspan(remembersFrom_)) {
    if (kind.empty() || line.fields.front() == kind) {
      found.push_back(fmt::format("{}", fmt::join(line.fields, " ")));
    }
  }
  return found;
}

int Player::count(std::string_view line) const {
  return static_cast<int>(
      std::ranges::count_if(std::span(game_.trace()).subspan(remembersFrom_),
                            [line](const TraceLine& traced) { return reads(traced, line); }));
}

int Player::praises() const {
  return heard("amzing.mp3") + heard("GOOD_JOB.mp3") + heard("owsome.mp3") + heard("perfect.mp3") +
         heard("Well_Done.mp3");
}

std::vector<std::string> Player::loops() const { return game_.audio().loops(); }

Player::Condition Player::hearing(const std::string& sound) const {
  // The trace's length is fixed when the condition is made, so earlier sounds do not count. Such a
  // condition must not be used after dropHistory(), which empties the trace it counts from.
  return [this, line = "sound " + sound, from = game_.trace().size()] {
    return std::ranges::any_of(std::span(game_.trace()).subspan(from),
                               [&line](const TraceLine& traced) { return reads(traced, line); });
  };
}

void Player::down(Vec2 point) {
  finger_ = point;
  touch(TouchPhase::Began, "down");
}

void Player::move(Vec2 point) {
  finger_ = point;
  touch(TouchPhase::Moved, "move");
}

void Player::up() { touch(TouchPhase::Ended, "up"); }

void Player::touch(TouchPhase phase, std::string_view command) {
  // The script gets the squeezed point as well, because a replay hands its points straight to the
  // game.
  const Vec2 point{finger_.x, finger_.y * squeeze()};
  note(phase == TouchPhase::Ended ? std::string(command)
                                  : fmt::format("{} {} {}", command, point.x, point.y));
  game_.touch(phase, point);
}

void Player::tap(Vec2 point) {
  down(point);
  up();
}

void Player::glide(Vec2 to, float unitsPerFrame) {
  const Vec2 from = finger_;
  // Rounded up, so no move is longer than asked: 100 units at 30 a frame make four moves of 25. At
  // least one move is made even if the finger is already there.
  const int moves = std::max(1, static_cast<int>(std::ceil(distance(from, to) / unitsPerFrame)));
  for (int i = 1; i <= moves; ++i) {
    move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
  }
}

void Player::drag(Vec2 from, Vec2 to) {
  down(from);
  glide(to);
  up();
}

// Needs the finger to be down already, and leaves it down. Returns whether the condition was met
// before the passes ran out.
bool Player::scrub(Rect area, const Condition& done, int passes) {
  const int rows = static_cast<int>(area.size.height / kScrubRow) + 1;
  const int columns = static_cast<int>(area.size.width / kScrubRow) + 1;
  for (int step = 0; step < passes * rows * columns && !done(); ++step) {
    const int row = step / columns;
    // Even rows run forwards and odd ones back, so the finger never jumps across the area. With
    // three columns, steps 0 to 5 visit 0, 1, 2, 2, 1, 0.
    const int column = row % 2 == 0 ? step % columns : columns - 1 - step % columns;
    move({area.left() + kScrubRow * static_cast<float>(column),
          area.top() - kScrubRow * static_cast<float>(row % rows)});
  }
  return done();
}

bool Player::rub(Vec2 point, const Condition& done, int moves) {
  // Steps one unit to either side by turns, so that each move really changes the finger's place.
  for (int i = 0; i < moves && !done(); ++i) move(point + Vec2{i % 2 == 0 ? 1.0F : -1.0F, 0});
  return done();
}

void Player::wait(double seconds) {
  // Rounds to the nearest whole frame.
  for (auto frames = std::llround(seconds / kFrame); frames > 0; --frames) {
    ++framesWaited_;
    game_.frame();
  }
}

void Player::waitUntil(const Condition& done, std::string_view what, double patience) {
  // The condition is asked before each frame, so nothing is waited for if it already holds.
  for (const double limit = game_.time() + patience; !done(); wait(kFrame)) {
    if (game_.time() > limit) throw Stuck(fmt::format("waited in vain for {}", what));
  }
}

void Player::waitFor(std::string_view picture) {
  waitUntil([&] { return sees(picture); }, picture);
}

void Player::back() {
  note("back");
  game_.back();
}

void Player::background() {
  note("background");
  game_.background();
}

void Player::foreground() {
  note("foreground");
  game_.foreground();
}

void Player::relaunch() {
  // Comes before the relaunch, so that the new start's own lines stay in the trace.
  dropHistory();
  game_.relaunch();
}

void Player::dropHistory() {
  game_.dropTrace();
  // Has to go back to zero with the trace, or it would point past the end of the emptied one.
  remembersFrom_ = 0;
  framesWaited_ = 0;
  script_.clear();
  // Clearing alone would keep the memory, which would show up in a measurement of the heap.
  script_.shrink_to_fit();
}

void Player::note(const std::string& command) {
  // Written ahead of the command, since the frames passed before it.
  if (framesWaited_ > 0) script_ += fmt::format("wait {:.3f}\n", framesWaited_ * kFrame);
  framesWaited_ = 0;
  script_ += command + '\n';
}

std::string Player::script() const {
  // The first line is a comment to a replay and tells which options the run had. The closing wait
  // covers the frames since the last command.
  return fmt::format("# velmaris-replay --seed {}{}\n{}wait {:.3f}\n", options_.seed,
                     options_.demoAds ? " --demo-ads" : "", script_, framesWaited_ * kFrame);
}

}  // namespace velmaris
