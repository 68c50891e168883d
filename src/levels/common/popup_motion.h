#pragma once

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// How a popup inside a level comes and goes. The levels differ only in their rate of easing out.
inline constexpr float kPopupSeconds = 0.5F;

inline Action popupOpeningSound() { return sound("pop up Window open.mp3"); }

inline Action growPopup(float easeRate = 1) {
  return sequence(popupOpeningSound(), easeOut(easeRate, scaleTo(kPopupSeconds, 1)));
}

inline Action shrinkPopup(float easeRate = 0.5F) {
  return sequence(sound("pop up Window close.mp3"), easeOut(easeRate, scaleTo(kPopupSeconds, 0)));
}

// Darkens the level in step with a popup that grows over it.
class PopupDimmer {
 public:
  explicit PopupDimmer(Node& level)
      : sprite_(addSprite(level, "bv_black.png",
                          {.at = kWindowCentre, .z = 20, .scale = 1.5F, .opacity = 0})) {}

  void darken() const { sprite_.run(fadeIn(kPopupSeconds)); }
  void clear() const { sprite_.run(fadeOut(kPopupSeconds)); }

 private:
  Sprite& sprite_;
};

}  // namespace velmaris
