#pragma once

#include "engine/actions.h"
#include "engine/sprite.h"

namespace velmaris {

// How a thumbnail that waits at scale 0 comes onto its page.
Action popIn(float afterSeconds);
// How a chosen thumbnail answers: a bounce, then a slow wobble without end.
Action bounceAndWobble(float secondsEachWay);

// The two arrows of a paged list, and the page that they have reached, counted from 0. The arrow
// that leads nowhere is greyed.
class PageArrows {
 public:
  PageArrows(Sprite& previous, Sprite& next, int pages, const char* click = "other_button.mp3");

  [[nodiscard]] int page() const { return page_; }
  void setPage(int page);
  // True if the touch pressed an arrow, which has then clicked and turned the page.
  bool turn(const Touch& touch);

 private:
  Sprite& previous_;
  Sprite& next_;
  int pages_;
  const char* click_;
  int page_ = 0;
};

// Adds the arrows at the head and the foot of an upright tray.
PageArrows addTrayArrows(Node& tray, Vec2 previous, Vec2 next, int pages, int z = 0);

}  // namespace velmaris
