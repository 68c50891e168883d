/*
 * Shared by steps that add or remove a layer: strokes go to a reveal canvas while markers count
 * how much of the face was reached.
 */
#include "levels/spa/face/face_painting.h"

#include <utility>

namespace velmaris {
namespace {
constexpr int kMarkersToCover = 17;
}  // namespace

FacePainting::FacePainting(SpaKit& kit)
    : kit_(kit),
      canvas_(kit.level, kit.level, {.size = kit.face.bride.size(), .z = 2, .dabScale = 2}) {}

void FacePainting::VisitMask(Node& mask) {
  // The snapshot must come before the mask changes, because it has to hold the face as it was.
  snapshotOnce();
  mask.show();
}

void FacePainting::EraseMask(Node& mask) {
  snapshotOnce();
  mask.hide();
  kit_.face.dirt.hide();
}

void FacePainting::snapshotOnce() {
  if (!std::exchange(underWay_, true)) canvas_.snapshot(kit_.face.layer);
}

std::optional<std::size_t> FacePainting::DrawMask(const Touch& touch, Vec2 tip) {
  canvas_.stroke(touch, tip);
  return kit_.coverage.countUnder(kit_.probe);
}

bool FacePainting::isCovered() const { return kit_.coverage.markerCount() >= kMarkersToCover; }

void FacePainting::finish() {
  canvas_.clear();
  underWay_ = false;
  kit_.coverage.reset();
  kit_.cheer();
}

}  // namespace velmaris
