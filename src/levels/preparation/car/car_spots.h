#pragma once

#include <span>
#include <vector>

#include "levels/preparation/car/car_kit.h"

namespace velmaris {

// Marks on the car, the mud or the cracks, that fade under a tool. Each has a hint arrow of its
// own.
class CarSpots {
 public:
  CarSpots(CarKit& kit, const char* picture, std::span<const Placement> placements);

  void showHints() const;
  // Wears down the first spot under the probe, if there is one.
  void rub() const;
  [[nodiscard]] bool areUnderProbe() const { return firstUnderProbe() != 0; }
  [[nodiscard]] bool areGone() const;

 private:
  // Its arrow's number, or 0.
  [[nodiscard]] int firstUnderProbe() const;
  [[nodiscard]] Sprite& spot(int number) const;

  CarKit& kit_;
  std::vector<Sprite*> spots_;
};

}  // namespace velmaris
