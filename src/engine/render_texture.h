#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/sprite.h"

namespace velmaris {

// A sprite whose picture is drawn by the game, at once. It starts clear, and a point (x, y) of
// what is drawn lands x from its left edge and y from its bottom edge.
class RenderTexture final : public Sprite {
 public:
  explicit RenderTexture(Size size);

  void clear();
  // Replaces the content with the node as it stands in its parent's space.
  void capture(Node& node);
  // Rubs the content out wherever the picture, put at each of the centres, is opaque.
  void erase(const std::string& picture, float scale, std::span<const Vec2> centres);
  // Into the writable folder. A failure leaves an earlier file of that name whole.
  [[nodiscard]] bool savePng(const std::string& name) const;

  void draw(Graphics& graphics, const Transform& toTarget) const override;

 private:
  bool blank_ = true;  // a large canvas costs as much to draw empty as full
  std::vector<Quad> dabs_;
};

}  // namespace velmaris
