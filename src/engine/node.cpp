/*
 * Keeps the scene graph: who owns whom, where each node stands, and which tasks run for it.
 * Children stay sorted by z, which drawing relies on. Removal first retires a subtree, which
 * empties its handles and stops its tasks, and leaves destruction to the director.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/director.h"

namespace velmaris {
namespace {

using Tasks = std::vector<std::shared_ptr<Task>>;

constexpr Vec2 kOutOfReach{-1e9F, -1e9F};

// Timers share these tasks, so clearing the list alone would not stop them.
void stopAll(Tasks& tasks) {
  for (const auto& task : tasks) task->stopped = true;
  tasks.clear();
}

// Ended tasks are cleared out here, so the list does not grow with every run.
void keep(Tasks& tasks, std::shared_ptr<Task> task) {
  std::erase_if(tasks, [](const auto& earlier) { return earlier->stopped; });
  tasks.push_back(std::move(task));
}

}  // namespace

Node::~Node() { retire(); }

// A retired node's subtree is always retired as well, so the early return misses nothing when the
// destructor comes here again.
void Node::retire() {
  if (!*alive_) return;
  *alive_ = false;
  stopAll(actions_);
  stopAll(timers_);
  for (const auto& child : children_) child->retire();
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  child->parent_ = this;
  child->position_ = placement.at;
  child->z_ = placement.z;
  // A factor, so that a node keeps a scale that it gave itself while it was built.
  child->scale_ = child->scale_ * placement.scale;
  child->rotation_ = placement.rotation;
  child->setOpacity(placement.opacity);
  child->visible_ = !placement.hidden;
  // Keeps that rule when a callback adds to a node already removed.
  if (!*alive_) child->retire();
  insertByZ(std::move(child));
}

void Node::insertByZ(std::unique_ptr<Node> child) {
  // Goes after equals: a 1 added to 0, 1, 1, 2 lands just before the 2.
  const auto inFront = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(inFront, std::move(child));
}

// The child must be in children_; this is not checked.
std::unique_ptr<Node> Node::release(const Node& child) {
  const auto slot = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> released = std::move(*slot);
  children_.erase(slot);
  return released;
}

void Node::removeFromParent() {
  if (parent_ == nullptr) return;
  retire();
  director().destroyAfterFrame(std::exchange(parent_, nullptr)->release(*this));
}

void Node::setZ(int z) {
  z_ = z;
  if (parent_ != nullptr) parent_->insertByZ(parent_->release(*this));
}

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }

bool Node::isShowing() const { return visible_ && (parent_ == nullptr || parent_->isShowing()); }

Rect Node::box() const { return toParent().bounds({{}, size_}); }

bool Node::isUnder(const Touch& touch) const {
  return parent_ != nullptr && box().contains(parent_->toLocal(touch.location));
}

Vec2 Node::toLocal(Vec2 windowPoint) const {
  return toWindow().undo(windowPoint).value_or(kOutOfReach);
}

Transform Node::toParent() const {
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  Transform transform = Transform::scaledAndTurned(scale_, rotation_);
  // Puts the pivot on the position. A 100 by 50 node at (10, 20), scale 2, has its pivot (50, 25)
  // scaled to (100, 50), so the offset is (-90, -30). Placed by corner, the unscaled pivot is
  // added, giving (-40, -5).
  transform.offset = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
  return transform;
}

Transform Node::toWindow() const {
  return parent_ != nullptr ? parent_->toWindow() * toParent() : toParent();
}

void Node::run(const Action& action) {
  if (*alive_) keep(actions_, director().actions().start(*this, action));
}

void Node::stopActions() { stopAll(actions_); }

bool Node::isBusy() const {
  // Ended tasks linger until the next run, so an empty list is not the test.
  return std::ranges::any_of(actions_, [](const auto& task) { return !task->stopped; });
}

Timer Node::schedule(float interval, std::function<void()> callback) {
  // The delay comes first, so the first call is one interval away.
  return startTimer(forever(delay(interval), call(std::move(callback))));
}

Timer Node::scheduleOnce(float seconds, std::function<void()> callback) {
  return startTimer(sequence(delay(seconds), call(std::move(callback))));
}

Timer Node::startTimer(const Action& action) {
  if (!*alive_) return {};
  keep(timers_, director().timers().start(*this, action));
  return Timer(timers_.back());
}

}  // namespace velmaris
