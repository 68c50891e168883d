#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/pinned.h"

namespace velmaris {

class Node;
struct Task;

// Maps the elapsed fraction of a tween to its progress.
using Ease = std::function<float(float)>;

// One playing of an action. It takes the time that it needs from a frame and passes the rest on.
class Motion : Pinned {
 public:
  virtual ~Motion() = default;
  // The seconds left over if it has finished, nothing if it goes on.
  virtual std::optional<double> advance(const Task& task, double seconds) = 0;
};

// A timeline as a value: it can be copied, composed and run on any number of nodes.
// Build them with the functions of actions.h.
class Action {
 public:
  using Starter = std::function<std::unique_ptr<Motion>(const Ease&)>;

  explicit Action(Starter starter) : starter_(std::make_shared<Starter>(std::move(starter))) {}
  [[nodiscard]] std::unique_ptr<Motion> start(const Ease& ease) const { return (*starter_)(ease); }

 private:
  std::shared_ptr<const Starter> starter_;
};

// An action at work on a node. Removing the node stops it.
struct Task {
  Node* node = nullptr;
  std::unique_ptr<Motion> motion;
  bool stopped = false;
};

// Advances tasks in the order in which they were started, so that two which end in one frame
// still end in that order.
class TaskList {
 public:
  std::shared_ptr<Task> start(Node& node, const Action& action);
  [[nodiscard]] std::size_t size() const { return tasks_.size(); }
  // Only the first `count`: what a callback starts on the way waits for the next frame.
  void advance(std::size_t count, double seconds);

 private:
  std::vector<std::shared_ptr<Task>> tasks_;
};

// Cancels a scheduled callback; harmless when that has ended or its node is gone.
class Timer {
 public:
  Timer() = default;
  explicit Timer(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  void cancel() const {
    if (const auto task = task_.lock()) task->stopped = true;
  }

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace velmaris
