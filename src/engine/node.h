#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/pinned.h"

namespace velmaris {

class Graphics;

inline constexpr int kOpaque = 255;

// How a node stands when it is added: addSprite(layer, "comb.png", {.at = {100, 80}, .z = 2}).
struct Placement {
  Vec2 at{};
  int z = 0;
  float scale = 1;
  float rotation = 0;
  int opacity = kOpaque;
  bool hidden = false;
};

// A member of the scene graph. Its parent owns it; keep a plain reference to a node that lives as
// long as you do, and a Handle to one that may be removed.
class Node : Pinned {
 public:
  Node() = default;
  virtual ~Node();

  // Children draw by z, equal z in the order of adding, negative z behind their parent.
  template <class T, class... Arguments>
  T& add(const Placement& placement, Arguments&&... arguments) {
    auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *child;
    adopt(std::move(child), placement);
    return added;
  }
  // Nothing of the node or its children runs again; they are destroyed when the frame ends, so a
  // callback may remove its own node.
  void removeFromParent();
  [[nodiscard]] Node* parent() const { return parent_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  [[nodiscard]] int z() const { return z_; }
  // Also puts the node in front of its siblings of that z.
  void setZ(int z);
  [[nodiscard]] int globalZ() const { return globalZ_; }
  // Lifts this node alone, not its children, above all with a lower one, for drawing and touch.
  void setGlobalZ(int globalZ) { globalZ_ = globalZ; }

  [[nodiscard]] Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  [[nodiscard]] Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  [[nodiscard]] float rotation() const { return rotation_; }
  void setRotation(float clockwiseDegrees) { rotation_ = clockwiseDegrees; }
  // In fractions of the size; the centre unless set.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  [[nodiscard]] Size size() const { return size_; }

  // The node's own; children keep theirs.
  [[nodiscard]] int opacity() const { return opacity_; }
  void setOpacity(int opacity);
  [[nodiscard]] bool isVisible() const { return visible_; }
  // Visible, and so is every ancestor.
  [[nodiscard]] bool isShowing() const;
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }

  // The upright box around the node in its parent's space, whether it is visible or not.
  [[nodiscard]] Rect box() const;
  // Whether the box holds the touch, wherever the node's ancestors have put it.
  [[nodiscard]] bool isUnder(const Touch& touch) const;
  // A window point in the space of this node's children. At scale 0 it is out of reach of them all.
  [[nodiscard]] Vec2 toLocal(Vec2 windowPoint) const;
  [[nodiscard]] Transform toParent() const;
  [[nodiscard]] Transform toWindow() const;

  void run(const Action& action);
  void stopActions();
  // True from the moment that an action is run until all have ended. Schedules do not count.
  [[nodiscard]] bool isBusy() const;
  Timer schedule(float interval, std::function<void()> callback);
  Timer scheduleOnce(float seconds, std::function<void()> callback);

  // Nodes hear a touch front to back. One that returns true also gets its moves and its end.
  virtual bool onTouchesBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchesMoved(const Touch& /*touch*/) {}
  virtual void onTouchesEnded(const Touch& /*touch*/) {}
  virtual void onTouchesCancelled(const Touch& touch) { onTouchesEnded(touch); }
  // Whether a touch that this node takes is kept from the nodes behind it.
  [[nodiscard]] virtual bool swallowsTouches() const { return false; }
  virtual void onKeyReleased(Key /*key*/) {}

  virtual void update(float /*seconds*/) {}
  virtual void draw(Graphics& /*graphics*/, const Transform& /*toTarget*/) const {}
  [[nodiscard]] virtual bool clipsChildren() const { return false; }

 protected:
  void setSize(Size size) { size_ = size; }
  // The position then names the lower left corner, while the anchor stays the pivot.
  void placeByCorner() { placedByCorner_ = true; }

 private:
  template <class T>
  friend class Handle;

  void adopt(std::unique_ptr<Node> child, const Placement& placement);
  void insertByZ(std::unique_ptr<Node> child);
  std::unique_ptr<Node> release(const Node& child);
  Timer startTimer(const Action& action);
  void retire();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::shared_ptr<Task>> actions_;
  std::vector<std::shared_ptr<Task>> timers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_{0.5F, 0.5F};
  Size size_;
  float rotation_ = 0;
  int z_ = 0;
  int globalZ_ = 0;
  int opacity_ = kOpaque;
  bool visible_ = true;
  bool placedByCorner_ = false;
};

// Refers to a node that may be removed; it is empty from then on.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(T& node) : node_(&node), alive_(static_cast<const Node&>(node).alive_) {}

  [[nodiscard]] T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace velmaris
