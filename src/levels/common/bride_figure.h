#pragma once

#include <map>

#include "app/state/records.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// The bride at full length, wearing all that the records hold. Whoever adds it places it.
class BrideFigure final : public Layer {
 public:
  BrideFigure();

  [[nodiscard]] Sprite& part(BrideItemCategory category) const { return *parts_.at(category); }
  // Item 0 takes the part off, or goes back to the first where she cannot be without one.
  void wear(BrideItemCategory category, int item) const;
  // As the crown's three records say.
  void placeCrown() const;

 private:
  std::map<BrideItemCategory, Sprite*> parts_;
};

}  // namespace velmaris
