/*
 * Draws a texture, or a part of it, as a single tinted quad of the node's size.
 */
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/graphics.h"

namespace velmaris {

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  setTexture(director().pictures().get(picture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Graphics& graphics, const Transform& toTarget) const {
  drawPart(graphics, toTarget, {{0, 0}, {1, 1}});
}

void Sprite::drawPart(Graphics& graphics, const Transform& toTarget, Rect part) const {
  if (!texture_ || opacity() == 0) return;
  const auto [width, height] = size();
  // Maps fractions of the picture to the sprite's space. Flipped at a width of 80, x runs from 80
  // down to 0, so 0.25 lands at 60.
  const Transform unitToSprite{{flippedX_ ? -width : width, 0},
                               {0, flippedY_ ? -height : height},
                               {flippedX_ ? width : 0, flippedY_ ? height : 0}};
  Quad quad = Quad::of(part, toTarget * unitToSprite);
  // The same part places the quad and selects the picture's area, so a partial picture is cropped,
  // not squeezed.
  quad.part = part;
  quad.tint.alpha = static_cast<std::uint8_t>(opacity());
  graphics.draw(texture_.get(), {&quad, 1}, Blend::Over);
}

}  // namespace velmaris
