#pragma once

#include <string>

#include "app/state/records.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// The bride in close-up, part by part from back to front, wearing what the records hold.
class MakeupBride {
 public:
  explicit MakeupBride(Node& level);

  // How an item looks on her.
  [[nodiscard]] static std::string pictureOf(MakeupSlot slot, int item);
  // The part that shows a slot's new item.
  [[nodiscard]] Sprite& part(MakeupSlot slot) const;
  // Shows the slot's recorded item.
  void putOn(MakeupSlot slot) const;
  // Shows a picture that no record names.
  void wear(MakeupSlot slot, const std::string& picture) const;
  // Goes back to the first item where she cannot be without one, and records that.
  void takeOff(MakeupSlot slot) const;
  void straightenCrown() const;

  Layer& layer;
  Sprite& lenses;
  Sprite& baseLips;
  Sprite& newLips;
  Sprite& hair;
  Sprite& crown;
  Sprite& baseLashes;
  Sprite& newLashes;
  Sprite& eyeArea;  // bare skin, as it was before any eyeshadow
  Sprite& eyeshadow;
  Sprite& blush;
  Sprite& earrings;
  Sprite& necklace;
};

}  // namespace velmaris
