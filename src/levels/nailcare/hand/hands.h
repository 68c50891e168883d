#pragma once

#include <vector>

#include "engine/sprite.h"

namespace velmaris {

// The bride's two hands, with their dust, their bare nails and the polish over those.
class Hands {
 public:
  explicit Hands(Node& level);

  void removeDust() const;
  // All ten nails, in colour 1 to 10.
  void paint(int colour) const;

 private:
  std::vector<Sprite*> dust_;
  std::vector<Sprite*> polish_;
};

}  // namespace velmaris
