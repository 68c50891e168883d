/*
 * Starts tasks and advances them by index, dropping the stopped ones after the loop so that no
 * index shifts during it.
 */
#include "engine/action.h"

namespace velmaris {

std::shared_ptr<Task> TaskList::start(Node& node, const Action& action) {
  return tasks_.emplace_back(std::make_shared<Task>(Task{&node, action.start({})}));
}

void TaskList::advance(std::size_t count, double seconds) {
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the task itself, not to its slot, since a callback may grow the vector.
    Task& task = *tasks_[i];
    if (!task.stopped && task.motion->advance(task, seconds)) task.stopped = true;
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace velmaris
