/*
 * Flattens a node tree into a list from back to front, each node with its full transform and clip,
 * and draws that list. The order comes from the tree first and from globalZ second.
 */
#include "engine/draw_order.h"

#include <algorithm>

#include "engine/graphics.h"
#include "engine/node.h"

namespace velmaris {
namespace {

void collect(Node& node, const PlacedNode& parent, Include include,
             std::vector<PlacedNode>& order) {
  // Hiding a node leaves out its whole subtree.
  if (!node.isVisible() && include == Include::Visible) return;
  PlacedNode placed{&node, parent.toTarget * node.toParent(), parent.clip};
  if (node.clipsChildren()) placed.clip = placed.toTarget.bounds({{}, node.size()});

  // Children are kept sorted by z, so one pass puts the negative ones before their parent and the
  // rest after it.
  auto child = node.children().begin();
  const auto end = node.children().end();
  for (; child != end && (*child)->z() < 0; ++child) collect(**child, placed, include, order);
  order.push_back(placed);
  for (; child != end; ++child) collect(**child, placed, include, order);
}

}  // namespace

std::vector<PlacedNode> drawOrder(Node& root, Include include) {
  std::vector<PlacedNode> order;
  collect(root, {}, include, order);
  const auto globalZ = [](const PlacedNode& placed) { return placed.node->globalZ(); };
  // The sort must be stable, so that nodes of equal globalZ keep their tree order.
  if (!std::ranges::is_sorted(order, {}, globalZ)) std::ranges::stable_sort(order, {}, globalZ);
  return order;
}

void drawTree(Graphics& graphics, Node& root, const Node* except) {
  for (const PlacedNode& placed : drawOrder(root)) {
    // Its children are still drawn.
    if (placed.node == except) continue;
    graphics.setClip(placed.clip);
    placed.node->draw(graphics, placed.toTarget);
  }
  graphics.setClip(std::nullopt);
}

}  // namespace velmaris
