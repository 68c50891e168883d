/*
 * Thickens a mask over the back as the brush passes spots supplied by the caller. Progress is the
 * set of spots already met, which outlasts a lifted finger and is emptied by reset.
 */
#include "levels/spa/back/oil_mask.h"

#include <algorithm>

namespace velmaris {
namespace {
constexpr Vec2 kBrushOffset{-50, 90};
constexpr Vec2 kBristles{-80, 170};  // from the finger
constexpr int kSpotsNeeded = 20;
constexpr int kOpacityPerSpot = 10;
}  // namespace

OilMask::OilMask(BackKit& kit)
    : kit_(kit),
      mask_(addSprite(kit.level, "Bmv_char_maskspa.png", {.at = {400, 432}, .opacity = 0})) {}

void OilMask::pick(Node& slot, Vec2 point) const {
  kit_.carried.pick("Bmv_PanelTool8.png", point, &slot);
  kit_.probe.setScale(kBroadProbe);
}

bool OilMask::move(Vec2 point, const std::vector<Sprite*>& spots) {
  kit_.carried.moveTo(point + kBrushOffset);
  kit_.probe.moveTo(point + kBristles);
  // At most one new spot counts per move, even if the probe meets several. The set holds pointers,
  // so the caller must pass the same sprites until reset.
  const auto fresh = std::ranges::find_if(spots, [this](const Sprite* spot) {
    return !covered_.contains(spot) && kit_.probe.meets(*spot);
  });
  if (fresh == spots.end()) return false;

  covered_.insert(*fresh);
  const auto count = static_cast<int>(covered_.size());
  mask_.setOpacity(count * kOpacityPerSpot);
  kit_.sound.rubOver("Mask Spread.mp3", 1.1F);
  if (count < kSpotsNeeded) return false;

  // Twenty spots give an opacity of only 200, so the last step jumps to full.
  mask_.setOpacity(kOpaque);
  kit_.carried.putBack();
  kit_.sound.stop();
  kit_.cheer();
  return true;
}

void OilMask::reset() {
  mask_.setOpacity(0);
  covered_.clear();
}

}  // namespace velmaris
