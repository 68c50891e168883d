#pragma once

#include "levels/styling/makeup/makeup_brush.h"

namespace velmaris {

// Fades new lashes in over the old ones.
class LashBrush final : public MakeupBrush {
 public:
  explicit LashBrush(MakeupKit& kit);

  // Comes in with the item that the records now hold.
  void load() const;

 private:
  void onMoved(const Touch& /*touch*/) override { IncreaseOpacity(); }
  void IncreaseOpacity() const;
};

}  // namespace velmaris
