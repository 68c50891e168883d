/*
 * Runs the game frame by frame: each step takes the time passed, runs posted work, delivers input,
 * advances actions, timers and nodes, and last changes the scene. The free functions reach the one
 * living Director through a global pointer, so they may be used only while it exists. Except for
 * post(), which locks, the methods take no lock.
 */
#include "engine/director.h"

#include <algorithm>
#include <cassert>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/draw_order.h"
#include "engine/graphics.h"
#include "engine/storage.h"

namespace velmaris {
namespace {

// After a longer stall the game runs late rather than leaping ahead.
constexpr double kLongestFrame = 0.25;

Director* current = nullptr;

void updateTree(Node& node, float seconds) {
  node.update(seconds);
  for (const auto& child : node.children()) updateTree(*child, seconds);
}

}  // namespace

Director& director() { return *current; }

Audio& audio() { return director().audio(); }

EffectId playSound(const std::string& name) { return audio().startEffect(name, Playback::Once); }

EffectId loopSound(const std::string& name) { return audio().startEffect(name, Playback::Looping); }

Random& chance() { return director().random(); }

Director::Director(const Services& services, std::uint64_t seed)
    : services_(services), random_(seed), pictures_(services.graphics) {
  assert(current == nullptr);
  current = this;
  restartClock();
}

Director::~Director() {
  // The scene goes while current is still set, so that nodes can reach director() as they are
  // destroyed.
  scene_.reset();
  removed_.clear();
  storage().flush();
  current = nullptr;
}

void Director::step() {
  if (!animating_) return;
  // A stall of 2 seconds advances the game by only 0.25.
  const double seconds = std::min(restartClock(), kLongestFrame);
  runPostedWork();
  if (scene_) input_.deliver(*scene_);
  if (scene_ && !paused_) advance(seconds);
  removed_.clear();
  // The change waits until callbacks have returned, so none loses its own scene while running.
  // nextScene_ is emptied first, which lets the new scene ask for another.
  if (nextScene_) runScene(std::exchange(nextScene_, nullptr));
}

void Director::advance(double seconds) {
  // Counted before the actions run, so a timer that an action starts waits for the next frame.
  const std::size_t timersDue = timers_.size();
  actions_.advance(actions_.size(), seconds);
  timers_.advance(timersDue, seconds);
  updateTree(*scene_, static_cast<float>(seconds));
}

void Director::draw() {
  graphics().clear({0, 0, 0, kOpaque});
  if (scene_) drawTree(graphics(), *scene_);
}

void Director::runScene(const SceneFactory& build) {
  // The old scene is freed before the new one is built, so the two never exist together. Unused
  // pictures are released only afterwards, which keeps those that both scenes use loaded.
  scene_.reset();
  scene_ = build();
  pictures_.releaseUnused();
  // Leaves the time spent building out of the next frame.
  restartClock();
}

void Director::stopAnimation() {
  animating_ = false;
  input_.cancelTouch();
  storage().flush();
}

void Director::startAnimation() {
  animating_ = true;
  // Without this the time spent stopped would count as one long frame.
  restartClock();
}

void Director::post(std::function<void()> work) {
  const std::scoped_lock lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Director::runPostedWork() {
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(postedMutex_);
    // Only the swap is locked. Work may therefore post more without a deadlock, and that runs in
    // the next step.
    due.swap(posted_);
  }
  for (const auto& work : due) work();
}

void Director::showMessage(const std::string& title, const std::string& text) {
  device().showMessage(title, text);
  restartClock();
}

double Director::restartClock() {
  // Returns the seconds since the last call and starts counting anew, so a caller that ignores the
  // result discards that time.
  const double before = std::exchange(lastFrame_, device().steadySeconds());
  return lastFrame_ - before;
}

}  // namespace velmaris
