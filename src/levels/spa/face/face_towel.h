#pragma once

#include <cstddef>
#include <vector>

#include "levels/spa/face/spa_step.h"

namespace velmaris {

// The water that a wash or the steam leaves on the face, and the towel that comes to dry it.
class FaceTowel final : public SpaStep {
 public:
  explicit FaceTowel(SpaKit& kit);

  void showDrop(std::size_t point) const { drops_.at(point)->show(); }
  // Shows every drop and sets it running.
  void WaterDropShow() const;
  void bringOn(float wait) const;

  bool pick(const Touch& touch) override;
  void move(const Touch& touch) override;

 private:
  void goHome() override;
  void finish();
  void offerNextStep() const;

  Sprite& towel_;
  std::vector<Sprite*> drops_;
};

}  // namespace velmaris
