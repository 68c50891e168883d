#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace velmaris {

class Graphics;
class Node;

struct PlacedNode {
  Node* node = nullptr;
  Transform toTarget;
  std::optional<Rect> clip;
};

enum class Include { Visible, All };

// The node and its descendants, back to front. Its own transform counts, its ancestors' do not.
std::vector<PlacedNode> drawOrder(Node& root, Include include = Include::Visible);

// Draws them onto the current target, leaving out `except`.
void drawTree(Graphics& graphics, Node& root, const Node* except = nullptr);

}  // namespace velmaris
