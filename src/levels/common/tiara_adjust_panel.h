#pragma once

#include <vector>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace velmaris {

// Eight buttons that turn, move and resize a crown.
class TiaraAdjustPanel {
 public:
  struct Setup {
    Vec2 waiting;
    Vec2 inPlace;
    float moveStep;
  };

  TiaraAdjustPanel(Node& level, Node& crown, const Setup& setup);

  // Neither does anything if the panel is there already, or on its way there.
  void slideIn() { slideTo(setup_.inPlace); }
  void slideOut() { slideTo(setup_.waiting); }
  // True if the touch pressed a button, which has then changed the crown.
  bool serve(const Touch& touch);

 private:
  void slideTo(Vec2 target);

  Layer& layer_;
  Node& crown_;
  Setup setup_;
  Vec2 destination_ = setup_.waiting;
  std::vector<Sprite*> buttons_;
};

}  // namespace velmaris
