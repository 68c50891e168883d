#pragma once

#include "engine/sprite.h"

namespace velmaris {

// Fills the strip that the banner squeeze uncovers.
inline void addTopBand(Node& screen) {
  addSprite(screen, "DDBlack_Part.png", {.at = {320, 1020}, .z = 10}).setAnchor({0.5F, 0});
}

}  // namespace velmaris
