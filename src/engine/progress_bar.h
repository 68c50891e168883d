#pragma once

#include <algorithm>
#include <string>

#include "engine/sprite.h"

namespace velmaris {

// A picture that shows only as far as its percentage, which starts at 0.
class ProgressBar final : public Sprite {
 public:
  enum class Fill { Rightwards, Upwards };

  ProgressBar(const std::string& picture, Fill fill) : Sprite(picture), fill_(fill) {}

  [[nodiscard]] float percent() const { return percent_; }
  void setPercent(float percent) { percent_ = std::clamp(percent, 0.0F, 100.0F); }

  void draw(Graphics& graphics, const Transform& toTarget) const override {
    const float filled = percent_ / 100;
    drawPart(graphics, toTarget, {{}, fill_ == Fill::Upwards ? Size{1, filled} : Size{filled, 1}});
  }

 private:
  Fill fill_;
  float percent_ = 0;
};

}  // namespace velmaris
