#pragma once

#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"

namespace velmaris {

// Queues what the finger and the keys do, and hands it to the scene at the start of a frame.
class Dispatcher {
 public:
  // In window coordinates. Moves that arrive within one frame become one.
  void touch(TouchPhase phase, Vec2 location);
  // Ends a touch that will never be lifted, where it last was.
  void cancelTouch();
  void releaseKey(Key key) { queue_.emplace_back(key); }

  // While it is off, whatever arrives is dropped.
  void setEnabled(bool enabled) { enabled_ = enabled; }

  void deliver(Node& scene);

 private:
  struct TouchEvent {
    TouchPhase phase;
    Vec2 location;
  };

  void begin(Node& scene, Vec2 location);
  void follow(const TouchEvent& event);
  void deliverKey(Node& scene, Key key) const;

  std::deque<std::variant<TouchEvent, Key>> queue_;
  std::optional<Vec2> finger_;  // as last queued; nothing while it is up
  Vec2 delivered_;
  std::vector<Handle<Node>> takers_;
  bool enabled_ = true;
};

}  // namespace velmaris
