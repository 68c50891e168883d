#pragma once

#include "engine/actions.h"
#include "engine/colour_layer.h"

namespace velmaris {

// A layer that springs open over a dark screen: the quit popup and the rate prompt.
class Dialog {
 public:
  Dialog(Node& screen, int z)
      : dimmer_(screen.add<ColourLayer>({.z = z, .scale = 1.5F}, Colour{10, 10, 10, 210})),
        layer_(addLayer(screen, {.z = z, .scale = 0})) {}

  [[nodiscard]] Layer& layer() const { return layer_; }

  static Action spring(float seconds, Vec2 scale) {
    return easeElasticInOut(0.3F, scaleTo(seconds, scale));
  }

  // The nodes remove themselves; drop the dialog afterwards.
  void close() const {
    layer_.run(sequence(spring(0.3F, {0, 0}), removeSelf()));
    dimmer_.run(sequence(delay(0.3F), removeSelf()));
  }

 private:
  ColourLayer& dimmer_;
  Layer& layer_;
};

}  // namespace velmaris
