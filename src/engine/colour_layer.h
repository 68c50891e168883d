/*
 * Fills a layer's whole area with one colour, drawn as a single tinted quad without a picture and
 * blended over what lies behind.
 */
#pragma once

#include "engine/graphics.h"
#include "engine/layer.h"

namespace velmaris {

class ColourLayer final : public Layer {
 public:
  explicit ColourLayer(Colour colour) : colour_(colour) {}

  void draw(Graphics& graphics, const Transform& toTarget) const override {
    Quad quad = Quad::of({{}, size()}, toTarget);
    quad.tint = colour_;
    graphics.draw(nullptr, {&quad, 1}, Blend::Over);
  }

 private:
  Colour colour_;
};

}  // namespace velmaris
