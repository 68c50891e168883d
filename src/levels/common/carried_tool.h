#pragma once

#include <string>

#include "engine/sprite.h"
#include "levels/common/conventions.h"

namespace velmaris {

// The unseen box that marks a dragged tool's working tip.
class ToolProbe {
 public:
  ToolProbe(Node& level, const std::string& picture, float scale)
      : sprite_(addSprite(level, picture, {.at = kParking, .scale = scale, .hidden = true})) {}

  void moveTo(Vec2 point) const { sprite_.setPosition(point); }
  void park() const { moveTo(kParking); }
  void setScale(float scale) const { sprite_.setScale(scale); }
  [[nodiscard]] Rect box() const { return sprite_.box(); }
  [[nodiscard]] bool meets(const Node& target) const { return box().meets(target.box()); }

 private:
  Sprite& sprite_;
};

// The one sprite that follows the finger in place of whichever tool was taken from the panel.
class CarriedTool {
 public:
  CarriedTool(Node& level, int z) : sprite_(level.add<Sprite>({.z = z, .hidden = true})) {}

  // Starts a drag. The slot, if one is given, is hidden until the tool is put back.
  void pick(const std::string& picture, Vec2 position, Node* slot);
  [[nodiscard]] bool isDragging() const { return dragging_; }
  void moveTo(Vec2 position) const { sprite_.setPosition(position); }
  // Ends the drag, but leaves the tool out: it finishes its work by itself.
  void letGo() { dragging_ = false; }
  void putBack();

  [[nodiscard]] Sprite& sprite() const { return sprite_; }

 private:
  Sprite& sprite_;
  Node* slot_ = nullptr;
  bool dragging_ = false;
};

}  // namespace velmaris
