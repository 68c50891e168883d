#pragma once

#include <functional>
#include <vector>

#include "levels/spa/face/spa_popup.h"

namespace velmaris {

// The face under a great magnifying glass, where each tap removes a pimple.
class PimplePopup final : public SpaPopup {
 public:
  PimplePopup(SpaKit& kit, std::function<void()> onCleared);

  void press(const Touch& touch) override;

 private:
  void remove(Sprite& pimple);
  void PimplePopupClose();

  std::function<void()> onCleared_;
  Sprite& dimmer_;
  Sprite& remover_;
  std::vector<Sprite*> pimples_;  // those not yet tapped
};

}  // namespace velmaris
