#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace velmaris {

class Texture;

// A picture placed by its anchor. Its children's origin is its lower left corner.
class Sprite : public Node {
 public:
  Sprite() = default;
  explicit Sprite(const std::string& picture) { setPicture(picture); }

  [[nodiscard]] const std::string& picture() const { return picture_; }
  // Takes the new picture's size and keeps its flips. A missing picture leaves it empty.
  void setPicture(const std::string& picture);
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }

  void draw(Graphics& graphics, const Transform& toTarget) const override;

 protected:
  // `part` is in fractions of the picture.
  void drawPart(Graphics& graphics, const Transform& toTarget, Rect part) const;
  void setTexture(std::shared_ptr<Texture> texture);
  [[nodiscard]] Texture* texture() const { return texture_.get(); }

 private:
  std::string picture_;
  std::shared_ptr<Texture> texture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

inline Sprite& addSprite(Node& parent, const std::string& picture,
                         const Placement& placement = {}) {
  return parent.add<Sprite>(placement, picture);
}

}  // namespace velmaris
