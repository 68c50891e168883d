#pragma once

#include "levels/spa/face/spread_step.h"

namespace velmaris {

// The bowl opens the kitchen until a mask has been made there; then it spreads that mask.
class FruitMask final : public SpreadStep {
 public:
  FruitMask(SpaKit& kit, FacePainting& painting);

  bool pick(const Touch& touch) override;

 private:
  void Create_Mask_Popup();
  void fillWith(int fruit);
  void leave() override;

  bool maskMade_ = false;
};

}  // namespace velmaris
