/*
 * Scales a layer down once to make room for the banner, asking again each second until a height is
 * reported.
 */
#include "app/state/banner_squeeze.h"

#include "app/state/records.h"
#include "bridge/tolbrisk.h"
#include "engine/actions.h"
#include "engine/node.h"

namespace velmaris {

void GetBannerHeight(Node& layer) {
  // A height of 0 leaves the scale at 1, so the next call tries again; after a real one this stops
  // a second shrink.
  if (layer.scale().y != 1) return;
  layer.setAnchor({0.5F, 0});
  const auto banner = static_cast<float>(Tolbrisk::getBannerHeight());
  // A banner of 120 pixels on a frame of 2400 gives 0.95.
  layer.setScale({layer.scale().x, 1 - banner / records().Device_Resosultion_Height});
}

void viewScale(Node& layer) {
  GetBannerHeight(layer);
  layer.run(forever(delay(1), call([&layer] { GetBannerHeight(layer); })));
}

}  // namespace velmaris
