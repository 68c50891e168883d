#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "levels/common/carried_tool.h"

namespace velmaris {

// Spread over the face: each has a marker and a water drop.
inline constexpr std::array<Vec2, 19> kFacePoints{{{266, 691},
                                                   {335, 715},
                                                   {419, 715},
                                                   {500, 693},
                                                   {320, 669},
                                                   {388, 672},
                                                   {455, 670},
                                                   {383, 619},
                                                   {385, 535},
                                                   {472, 479},
                                                   {544, 498},
                                                   {510, 434},
                                                   {460, 369},
                                                   {397, 327},
                                                   {335, 346},
                                                   {293, 391},
                                                   {304, 486},
                                                   {235, 494},
                                                   {266, 446}}};

// Measures how much of the face a tool has been over.
class FaceCoverage {
 public:
  explicit FaceCoverage(Node& level);

  // Counts the first untouched marker under the probe, and says which of the points it was.
  std::optional<std::size_t> countUnder(const ToolProbe& probe);
  [[nodiscard]] int markerCount() const;
  void reset();

 private:
  struct CoverageMarker {
    Rect box;
    bool touched = false;
  };

  std::vector<CoverageMarker> markers_;
};

}  // namespace velmaris
