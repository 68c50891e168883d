#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"

namespace velmaris {

// A picture that swallows the touches that hit it. A touch that ends off it is cancelled.
class Button final : public Sprite {
 public:
  using Handler = std::function<void(TouchPhase)>;

  // Without a handler it only keeps touches from what lies behind it.
  explicit Button(const std::string& picture, Handler handler = {});

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchesCancelled(const Touch& touch) override;
  [[nodiscard]] bool swallowsTouches() const override { return true; }

 private:
  void report(TouchPhase phase) const;

  Handler handler_;
};

}  // namespace velmaris
