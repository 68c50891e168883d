#pragma once

#include "engine/node.h"

namespace velmaris {

// A window, placed by its lower left corner, onto a taller content that a finger drags up and
// down. It does not swallow the touch.
class ScrollView final : public Node {
 public:
  ScrollView(Size view, float contentHeight);

  [[nodiscard]] Node& content() const { return content_; }
  // An offset is the content's y: 0 shows its bottom end, topOffset() its top end.
  [[nodiscard]] float topOffset() const { return topOffset_; }
  void setOffset(float offset);
  void scrollTo(float seconds, float offset);

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void update(float seconds) override;
  [[nodiscard]] bool clipsChildren() const override { return true; }

 private:
  void shift(float by);

  Node& content_;
  float topOffset_;
  bool held_ = false;
  float draggedThisFrame_ = 0;
  float speed_ = 0;
};

}  // namespace velmaris
