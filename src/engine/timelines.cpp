/*
 * Combines actions to run one after another or side by side. An action is a reusable description,
 * and starting it makes a fresh motion that holds the progress. Advancing a motion returns nothing
 * while it still runs, or the seconds it did not need once it is done, so that the next step can
 * use them.
 */
#include <algorithm>

#include "engine/actions.h"

namespace velmaris {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

// Plays the steps in order, `laps` times over.
class Sequence final : public Motion {
 public:
  // An empty list gets no laps, since advance would otherwise index into nothing.
  Sequence(Actions steps, std::uint32_t laps, Ease ease)
      : steps_(std::move(steps)), lapsLeft_(steps_->empty() ? 0 : laps), ease_(std::move(ease)) {}

  std::optional<double> advance(const Task& task, double seconds) override {
    while (lapsLeft_ > 0) {
      // A step is started only when its turn comes. Each one receives the ease, so the steps are
      // eased singly and not the sequence as a whole.
      if (!current_) current_ = (*steps_)[next_++].start(ease_);
      const std::optional<double> left = current_->advance(task, seconds);
      // The step may itself have stopped the task, in which case no later step may run.
      if (!left || task.stopped) return std::nullopt;
      // A step of 0.5 seconds given 0.6 leaves 0.1 for the next, and steps without duration finish
      // within the same call.
      seconds = *left;
      current_.reset();
      if (next_ == steps_->size()) {
        next_ = 0;
        --lapsLeft_;
      }
    }
    return seconds;
  }

 private:
  Actions steps_;
  std::uint32_t lapsLeft_;
  Ease ease_;
  std::size_t next_ = 0;
  std::unique_ptr<Motion> current_;
};

class Together final : public Motion {
 public:
  Together(const std::vector<Action>& parts, const Ease& ease) {
    for (const Action& part : parts) parts_.push_back(part.start(ease));
  }

  std::optional<double> advance(const Task& task, double seconds) override {
    double spare = seconds;
    for (auto& part : parts_) {
      const std::optional<double> left = part->advance(task, seconds);
      if (task.stopped) return std::nullopt;
      if (!left) continue;
      // The part that ends last decides: with 0.3 and 0.1 seconds left over, the group leaves 0.1.
      spare = std::min(spare, *left);
      part.reset();
    }
    // Finished parts are only reset inside the loop, because erasing there would upset the
    // iteration.
    std::erase(parts_, nullptr);
    return parts_.empty() ? std::optional(spare) : std::nullopt;
  }

 private:
  std::vector<std::unique_ptr<Motion>> parts_;
};

Action inOrder(std::vector<Action> steps, std::uint32_t laps) {
  const Actions shared = std::make_shared<std::vector<Action>>(std::move(steps));
  return Action(
      [shared, laps](const Ease& ease) { return std::make_unique<Sequence>(shared, laps, ease); });
}

}  // namespace

Action sequence(std::vector<Action> steps) { return inOrder(std::move(steps), 1); }

Action repeat(std::uint32_t times, Action action) { return inOrder({std::move(action)}, times); }

Action together(std::vector<Action> parts) {
  return Action([parts = std::move(parts)](const Ease& ease) {
    return std::make_unique<Together>(parts, ease);
  });
}

}  // namespace velmaris
