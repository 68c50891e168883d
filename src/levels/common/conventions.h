#pragma once

#include "engine/node.h"

namespace velmaris {

// Where a sprite waits while it is not in use.
inline constexpr Vec2 kParking{100000, 100000};

inline void park(Node& node) { node.setPosition(kParking); }

// The opacity of a tool or an arrow says whether it may be used.
inline constexpr int kUsable = 255;
inline constexpr int kWaiting = 254;  // looks usable
inline constexpr int kGreyed = 150;

inline bool isUsable(const Node& node) { return node.opacity() == kUsable; }
inline void setUsable(Node& node, bool usable) { node.setOpacity(usable ? kUsable : kGreyed); }

// A box whose lower left corner is the node's centre; many a tool's tip is tested with one.
inline Rect cornerBox(const Node& node, float side) { return {node.box().centre(), {side, side}}; }

}  // namespace velmaris
