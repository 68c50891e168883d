#pragma once

#include <memory>

#include "engine/node.h"

namespace velmaris {

// As large as the window, placed by its lower left corner, scaled about its centre.
class Layer : public Node {
 public:
  Layer() {
    setSize(kWindow);
    placeByCorner();
  }
};

inline Layer& addLayer(Node& parent, const Placement& placement = {}) {
  return parent.add<Layer>(placement);
}

// The root of everything on the screen.
class Scene final : public Layer {};

template <class Screen>
std::unique_ptr<Scene> sceneOf() {
  auto scene = std::make_unique<Scene>();
  scene->add<Screen>({});
  return scene;
}

}  // namespace velmaris
