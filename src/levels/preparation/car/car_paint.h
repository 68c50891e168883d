#pragma once

#include "levels/preparation/car/car_kit.h"

namespace velmaris {

// The paint pots: each tap gives the car its next livery, and the first completes the level.
class CarPaint : Pinned {
 public:
  CarPaint(CarKit& kit, Sprite& car);

  void enter() const;
  void press(const Touch& touch);

 private:
  void paint();

  CarKit& kit_;
  Sprite& car_;
  Sprite& pots_;
  int pattern_ = 0;
};

}  // namespace velmaris
