#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"

namespace velmaris {
namespace {
constexpr float kFriction = 4;       // a flung list keeps 1/e of its speed after 1/kFriction s
constexpr float kRestingSpeed = 30;  // units a second
}  // namespace

ScrollView::ScrollView(Size view, float contentHeight)
    : content_(add<Node>({})), topOffset_(std::min(0.0F, view.height - contentHeight)) {
  setSize(view);
  placeByCorner();
}

void ScrollView::setOffset(float offset) {
  content_.stopActions();
  speed_ = 0;
  content_.setPosition({0, offset});
}

void ScrollView::scrollTo(float seconds, float offset) {
  setOffset(content_.position().y);
  content_.run(moveTo(seconds, {0, offset}));
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
  held_ = isShowing() && isUnder(touch);
  if (held_) setOffset(content_.position().y);
  return held_;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
  const float by = toLocal(touch.location).y - toLocal(touch.previous).y;
  content_.stopActions();
  draggedThisFrame_ += by;
  shift(by);
}

void ScrollView::onTouchesEnded(const Touch& /*touch*/) { held_ = false; }

void ScrollView::update(float seconds) {
  if (seconds <= 0) return;
  if (held_) {
    // Averaged over the last few frames, so that one uneven move does not decide the fling.
    speed_ = std::lerp(speed_, draggedThisFrame_ / seconds, 0.4F);
  } else if (std::abs(speed_) > kRestingSpeed) {
    shift(speed_ * seconds);
    speed_ *= std::exp(-kFriction * seconds);
  }
  draggedThisFrame_ = 0;
}

void ScrollView::shift(float by) {
  content_.setPosition({0, std::clamp(content_.position().y + by, topOffset_, 0.0F)});
}

}  // namespace velmaris
