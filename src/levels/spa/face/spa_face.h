#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

inline constexpr Vec2 kSpaFaceCentre{385, 533};

// The bride, her masks and her blinking eyes. Steps add what else lies on her skin to `layer`.
class SpaFace : Pinned {
 public:
  explicit SpaFace(Node& level);

  void Char_EyeBlink() const;
  void closeEyes() const;
  // Opens closed eyes, unless something lies on them.
  void reopenEyes() const;

  Layer& layer;
  Sprite& bride;
  Sprite& dirt;
  Sprite& foam;
  Sprite& creamMask;
  Sprite& fruitMask;
  bool eyesAreCovered = false;

 private:
  // They lie above the reveal canvas, so that a snapshot never freezes them.
  Sprite& openEyes_;
  Sprite& closedEyes_;
};

}  // namespace velmaris
