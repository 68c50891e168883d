/*
 * Records which of the fixed face points a tool has passed, using one box per point.
 */
#include "levels/spa/face/face_coverage.h"

#include <algorithm>

namespace velmaris {

FaceCoverage::FaceCoverage(Node& level) {
  // The gauge is needed only to measure: its box is stored at each point, in the order of
  // kFacePoints, so a marker's index is also its point's.
  const ToolProbe gauge(level, "ClosePopupButton.png", 0.2F);
  for (const Vec2 point : kFacePoints) {
    gauge.moveTo(point);
    markers_.push_back({gauge.box()});
  }
}

std::optional<std::size_t> FaceCoverage::countUnder(const ToolProbe& probe) {
  const auto found = std::ranges::find_if(markers_, [&probe](const CoverageMarker& marker) {
    return !marker.touched && marker.box.meets(probe.box());
  });
  // Nothing new was met. This differs from index 0, which is a valid point.
  if (found == markers_.end()) return std::nullopt;
  found->touched = true;
  return found - markers_.begin();
}

int FaceCoverage::markerCount() const {
  return static_cast<int>(std::ranges::count(markers_, true, &CoverageMarker::touched));
}

void FaceCoverage::reset() {
  for (CoverageMarker& marker : markers_) marker.touched = false;
}

}  // namespace velmaris
