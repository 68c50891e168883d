#pragma once

#include <vector>

#include "levels/spa/face/nose_strip.h"
#include "levels/spa/face/shelf_step.h"

namespace velmaris {

// Two pads, the left one first, under which the dark circles fade while the clock runs.
class EyePads final : public ShelfStep {
 public:
  EyePads(SpaKit& kit, NoseStrip& next);

 private:
  void work(const Touch& touch) override;
  void countPad();
  void takeOff() const;

  NoseStrip& next_;
  std::vector<Sprite*> darkCircles_;
  std::vector<Sprite*> pads_;
  std::size_t eyePadCount_ = 0;
};

}  // namespace velmaris
