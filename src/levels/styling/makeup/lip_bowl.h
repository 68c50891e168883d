#pragma once

#include <functional>

#include "engine/progress_bar.h"

namespace velmaris {

// The bowl of the lip-colour popup, with all that falls into it.
class LipBowl {
 public:
  enum class Mix { Unstirred = 1, Streaky, Smooth };

  static constexpr Vec2 kCentre{230, 200};

  explicit LipBowl(Node& popup);

  // Three drops of the colour fall, and it spreads in the bowl.
  void drip(int colour, std::function<void()> done);
  // Where the jug must be brought.
  [[nodiscard]] Rect pouringBox() const { return jug_.box(); }
  void pourWater(std::function<void()> done) const;

  [[nodiscard]] int colour() const { return colour_; }
  [[nodiscard]] Mix mix() const { return mix_; }
  void setMix(Mix mix);

 private:
  Sprite& dye_;
  ProgressBar& water_;
  Sprite& jug_;
  Sprite& stream_;
  Sprite& drop_;
  int colour_ = 1;
  Mix mix_ = Mix::Unstirred;
};

}  // namespace velmaris
