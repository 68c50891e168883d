/*
 * Touches and keys queue up here between frames, and deliver empties the queue in order. A touch
 * that begins is offered to nodes front to back, and those that take it are remembered; its moves
 * and its end then go to those takers alone. Callbacks may remove nodes at any point, so nodes are
 * kept as handles and looked up again just before each call.
 */
#include "engine/dispatcher.h"

#include <algorithm>

#include "engine/draw_order.h"

namespace velmaris {
namespace {

// Hidden nodes are listed too, so they also hear touches and keys.
std::vector<Handle<Node>> frontToBack(Node& scene) {
  std::vector<Handle<Node>> nodes;
  for (const PlacedNode& placed : drawOrder(scene, Include::All)) nodes.emplace_back(*placed.node);
  std::ranges::reverse(nodes);
  return nodes;
}

}  // namespace

void Dispatcher::touch(TouchPhase phase, Vec2 location) {
  if (phase == TouchPhase::Began) {
    // A finger still down is cancelled first, so its takers hear an end. The nested call clears
    // finger_, so it goes no deeper.
    cancelTouch();
  } else if (!finger_) {
    // After cancelTouch the real lift may still arrive; with no finger down it is dropped.
    return;
  }
  const bool staysDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
  finger_ = staysDown ? std::optional(location) : std::nullopt;

  // Merging looks at the last entry alone, so a move never jumps over a key or a new touch.
  auto* last = queue_.empty() ? nullptr : std::get_if<TouchEvent>(&queue_.back());
  if (phase == TouchPhase::Moved && last != nullptr && last->phase == TouchPhase::Moved) {
    last->location = location;
  } else {
    queue_.emplace_back(TouchEvent{phase, location});
  }
}

void Dispatcher::cancelTouch() {
  if (finger_) touch(TouchPhase::Cancelled, *finger_);
}

void Dispatcher::deliver(Node& scene) {
  bool hasBegun = false;
  bool hasMoved = false;
  while (!queue_.empty()) {
    // A copy, because pop_front destroys the entry while event is still in use.
    const auto next = queue_.front();
    const auto* event = std::get_if<TouchEvent>(&next);
    // Steps count moves, so a second one waits for the next frame.
    if (event != nullptr && event->phase == TouchPhase::Moved && std::exchange(hasMoved, true)) {
      return;
    }
    // So does a second touch, since the first may have asked for another scene.
    if (event != nullptr && event->phase == TouchPhase::Began && std::exchange(hasBegun, true)) {
      return;
    }
    queue_.pop_front();
    if (event == nullptr) {
      deliverKey(scene, std::get<Key>(next));
    } else if (event->phase == TouchPhase::Began) {
      begin(scene, event->location);
    } else {
      follow(*event);
    }
  }
}

void Dispatcher::begin(Node& scene, Vec2 location) {
  // Done even while input is off, so a touch that began then has no takers later.
  takers_.clear();
  delivered_ = location;
  if (!enabled_) return;
  for (const Handle<Node>& handle : frontToBack(scene)) {
    Node* node = handle.get();
    if (node == nullptr || !node->onTouchesBegan({location, location})) continue;
    takers_.push_back(handle);
    if (node->swallowsTouches()) return;
  }
}

void Dispatcher::follow(const TouchEvent& event) {
  // The previous point is the last one delivered, not queued: from 0, moves to 10 and 20 merge
  // into one step from 0 to 20.
  const Touch touch{event.location, std::exchange(delivered_, event.location)};
  if (!enabled_) return;
  for (const Handle<Node>& taker : takers_) {
    if (!taker) continue;
    if (event.phase == TouchPhase::Moved) {
      taker->onTouchesMoved(touch);
    } else if (event.phase == TouchPhase::Ended) {
      taker->onTouchesEnded(touch);
    } else {
      taker->onTouchesCancelled(touch);
    }
  }
}

void Dispatcher::deliverKey(Node& scene, Key key) const {
  if (!enabled_) return;
  for (const Handle<Node>& node : frontToBack(scene)) {
    if (node) node->onKeyReleased(key);
  }
}

}  // namespace velmaris
