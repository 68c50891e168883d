#pragma once

#include <vector>

#include "engine/render_texture.h"
#include "levels/common/level.h"

namespace velmaris {

// Painting by scratching: the canvas holds a picture of how things were, over nodes that already
// show how they will be, and a tool rubs it away.
class RevealCanvas {
 public:
  struct Setup {
    Size size;  // from the origin of its parent, which lies on the level's
    int z;
    float dabScale;
  };

  RevealCanvas(Level& level, Node& parent, const Setup& setup);

  // Take it first, then change the live nodes.
  void snapshot(Node& before);
  // One dab for each unit that the finger has travelled, `tip` away from the finger.
  void stroke(const Touch& touch, Vec2 tip);
  // Shows the change in full.
  void clear() { canvas_.clear(); }

 private:
  Level& level_;
  RenderTexture& canvas_;
  float dabScale_;
  std::vector<Vec2> dabs_;
};

}  // namespace velmaris
