/*
 * Copies a node into a texture and erases dots along the finger's path, so that what lies beneath
 * shows through.
 */
#include "levels/common/reveal_canvas.h"

#include <cmath>

#include "app/state/banner_squeeze.h"

namespace velmaris {

RevealCanvas::RevealCanvas(Level& level, Node& parent, const Setup& setup)
    : level_(level),
      canvas_(parent.add<RenderTexture>({.z = setup.z}, setup.size)),
      dabScale_(setup.dabScale) {
  canvas_.setAnchor({0, 0});
}

void RevealCanvas::snapshot(Node& before) {
  canvas_.capture(before);
  // The squeeze is measured afresh here, so it follows a banner that has changed.
  level_.setScale(1);
  GetBannerHeight(level_);
}

void RevealCanvas::stroke(const Touch& touch, Vec2 tip) {
  const Vec2 now = level_.pointOf(touch);
  const Vec2 before = level_.toLocal(touch.previous);
  const float length = distance(now, before);
  dabs_.clear();
  // The dabs run back from the present point, one unit apart: a length of 2.5 gives three, at 0,
  // 0.4 and 0.8 of the way. A finger that has not moved gives none, so nothing is divided by zero.
  for (int dab = 0; dab < static_cast<int>(std::ceil(length)); ++dab) {
    dabs_.push_back(now + (before - now) * (static_cast<float>(dab) / length) + tip);
  }
  canvas_.erase("whitedot.png", dabScale_, dabs_);
}

}  // namespace velmaris
